#pragma once
// The zoom steps of the preview: the picture's pixels drawn 1, 2, 3, 4, 6, 8, 16 or 32
// screen pixels wide without smoothing; fitted to the window with its proportions kept
// (a zoom the user picks); or stretched to the window in each direction, as the preview
// is drawn without "Resize Window to Fit" until the user zooms.

#include <QString>

namespace brantel {

struct Zoom {
    enum class Kind { Factor, Fit, Stretch };
    Kind kind = Kind::Factor;
    int factor = 1; // of a Factor zoom

    static Zoom times(int factor) { return {Kind::Factor, factor}; }
    static Zoom fit() { return {Kind::Fit, 1}; }
    static Zoom stretch() { return {Kind::Stretch, 1}; }
    bool isFactor() const { return kind == Kind::Factor; }
    friend bool operator==(Zoom, Zoom) = default;
};

// One step in. From fit or stretch, the first step larger than `fitScale` (how large fit
// draws a pixel), so that the picture grows; from the largest step, that step.
Zoom zoomedIn(Zoom zoom, double fitScale);
// One step out. From 1x, fit; from fit or stretch, the largest step smaller than
// `fitScale`, or fit when there is none.
Zoom zoomedOut(Zoom zoom, double fitScale);

// "4x", "Fit" or "Stretch".
QString zoomText(Zoom zoom);

} // namespace brantel
