/*
 * Changes the colours of palette entries by way of withColour, which works on a copy and so
 * carries Flags over; inverting twice restores the palette.
 */
#include "palette_colours.h"

namespace brantel {

PaletteEntry withColour(PaletteEntry entry, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    entry.Red = red;
    entry.Green = green;
    entry.Blue = blue;
    return entry;
}

void invertAllColours(Palette& palette)
{
    for (PaletteEntry& entry : palette)
        entry = withColour(entry, invertedComponent(entry.Red), invertedComponent(entry.Green),
                           invertedComponent(entry.Blue));
}

} // namespace brantel
