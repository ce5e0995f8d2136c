/*
 * Steps the zoom up and down a fixed table and words it for display. Fit has no factor of its own,
 * so the scale it draws at takes that place in the search.
 */
#include "preview_zoom.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace brantel {

namespace {

// Keep these ascending: both searches take the first match.
constexpr std::array kSteps{1, 2, 3, 4, 6, 8};

} // namespace

Zoom zoomedIn(Zoom zoom, double fitScale)
{
    const double from = zoom.isFit() ? fitScale : zoom.factor;
    const auto* next =
        std::find_if(kSteps.begin(), kSteps.end(), [from](int step) { return step > from; });
    return {next == kSteps.end() ? kSteps.back() : *next};
}

Zoom zoomedOut(Zoom zoom, double fitScale)
{
    if (zoom.factor == kSteps.front())
        return Zoom::fit();
    const double from = zoom.isFit() ? fitScale : zoom.factor;
    // Searched from the largest down: fit at 2.5 gives 2, fit at 0.4 finds none and stays fit.
    const auto before =
        std::find_if(kSteps.rbegin(), kSteps.rend(), [from](int step) { return step < from; });
    return before == kSteps.rend() ? Zoom::fit() : Zoom{*before};
}

QString zoomText(Zoom zoom)
{
    if (zoom.isFit())
        return QCoreApplication::translate("frmPreviewToolbar", "Fit");
    return QCoreApplication::translate("frmPreviewToolbar", "%1x").arg(zoom.factor);
}

} // namespace brantel
