#pragma once
// Window sizes and positions are given in twips, 1440 to the inch, whatever the screen;
// they become pixels only when a window is laid out.

namespace brantel {

struct TwipsPerPixel {
    double x = 15;
    double y = 15;
};

// From the primary screen's logical DPI: 15 at 96 DPI.
TwipsPerPixel screenTwipsPerPixel();

// A length in twips as whole pixels, halves to the even neighbour.
int twipsToPixels(double twips, double twipsPerPixel);

} // namespace brantel
