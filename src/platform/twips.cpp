/*
 * Derives the screen's scale and divides twip lengths by it.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace brantel {

TwipsPerPixel screenTwipsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the struct's defaults stand: 15 twips per pixel.
    if (!screen)
        return {};
    return {1440.0 / screen->logicalDotsPerInchX(), 1440.0 / screen->logicalDotsPerInchY()};
}

int twipsToPixels(double twips, double twipsPerPixel)
{
    return int(std::nearbyint(twips / twipsPerPixel));
}

} // namespace brantel
