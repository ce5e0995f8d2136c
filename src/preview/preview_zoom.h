#pragma once
// The zoom steps of the preview: the picture's pixels drawn 1, 2, 3, 4, 6 or 8 screen
// pixels wide without smoothing, or stretched to fit the window.

#include <QString>

namespace brantel {

// A factor of 0 stands for fit.
struct Zoom {
    int factor = 1;

    static Zoom fit() { return {0}; }
    bool isFit() const { return factor == 0; }
    friend bool operator==(Zoom, Zoom) = default;
};

// One step in. From fit, the first step larger than the fit's own scale, so that the
// picture grows; from the largest step, that step.
Zoom zoomedIn(Zoom zoom, double fitScale);
// One step out. From 1x, fit; from fit, the largest step smaller than the fit's own scale,
// or fit when there is none.
Zoom zoomedOut(Zoom zoom, double fitScale);

// "4x", or "Fit".
QString zoomText(Zoom zoom);

} // namespace brantel
