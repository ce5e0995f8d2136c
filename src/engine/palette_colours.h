#pragma once
// The colour arithmetic of the palette editor. Flags are carried along untouched.

#include "state.h"

#include <cstdint>

namespace brantel {

constexpr std::uint8_t invertedComponent(std::uint8_t value)
{
    return std::uint8_t(255 - value);
}

// The entry with these three components, its Flags kept.
PaletteEntry withColour(PaletteEntry entry, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue);

// Every entry's Red, Green and Blue replaced by 255 minus the value.
void invertAllColours(Palette& palette);

} // namespace brantel
