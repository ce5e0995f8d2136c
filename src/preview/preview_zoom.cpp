/*
 * Steps the zoom through a fixed ascending table. Fit and stretch have no factor, so the caller's
 * fit scale stands in for them, and a step in or out goes to the nearest table entry beyond that
 * scale.
 */
#include "preview_zoom.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace brantel {

namespace {

constexpr std::array kSteps{1, 2, 3, 4, 6, 8, 16, 32};

double scaleOf(Zoom zoom, double fitScale)
{
    return zoom.isFactor() ? zoom.factor : fitScale;
}

} // namespace

Zoom zoomedIn(Zoom zoom, double fitScale)
{
    const double from = scaleOf(zoom, fitScale);
    // Strictly larger, so a factor never finds itself: a fit scale of 2.5 gives 3, while 32 finds
    // nothing and stays 32.
    const auto* next =
        std::find_if(kSteps.begin(), kSteps.end(), [from](int step) { return step > from; });
    return Zoom::times(next == kSteps.end() ? kSteps.back() : *next);
}

Zoom zoomedOut(Zoom zoom, double fitScale)
{
    if (zoom == Zoom::times(kSteps.front()))
        return Zoom::fit();
    const double from = scaleOf(zoom, fitScale);
    // Searched from the large end, so the first match is the nearest below: 2.5 gives 2, and 0.5
    // gives fit.
    const auto before =
        std::find_if(kSteps.rbegin(), kSteps.rend(), [from](int step) { return step < from; });
    return before == kSteps.rend() ? Zoom::fit() : Zoom::times(*before);
}

QString zoomText(Zoom zoom)
{
    switch (zoom.kind) {
    case Zoom::Kind::Fit:
        return QCoreApplication::translate("frmPreviewToolbar", "Fit");
    case Zoom::Kind::Stretch:
        return QCoreApplication::translate("frmPreviewToolbar", "Stretch");
    case Zoom::Kind::Factor:
        break;
    }
    return QCoreApplication::translate("frmPreviewToolbar", "%1x").arg(zoom.factor);
}

} // namespace brantel
