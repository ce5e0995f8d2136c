#pragma once
// Window geometry is kept in twips, 1440 to the inch, as the window rules state it.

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
