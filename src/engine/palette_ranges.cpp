#include "palette_ranges.h"

#include "palette_colours.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brantel {

namespace {

// from + (to - from) * step / steps, to the nearest whole number, halves to the even one as
// the default rounding mode has them: no other quotient of numbers this small comes near
// enough a half to be rounded the wrong way.
std::uint8_t between(int from, int to, int step, int steps)
{
    return std::uint8_t(std::nearbyint(double(from * steps + (to - from) * step) / steps));
}

} // namespace

EntryRange EntryRange::between(int one, int other)
{
    return {std::min(one, other), std::max(one, other)};
}

void drawGradient(Palette& palette, EntryRange range)
{
    const PaletteEntry from = palette[std::size_t(range.first)];
    const PaletteEntry to = palette[std::size_t(range.last)];
    const int steps = range.last - range.first;
    for (int step = 1; step < steps; ++step) {
        PaletteEntry& entry = palette[std::size_t(range.first + step)];
        entry = withColour(entry, between(from.Red, to.Red, step, steps),
                           between(from.Green, to.Green, step, steps),
                           between(from.Blue, to.Blue, step, steps));
    }
}

QList<PaletteEntry> copiedColours(const Palette& palette, EntryRange range)
{
    return QList<PaletteEntry>(palette.begin() + range.first, palette.begin() + range.last + 1);
}

int pasteColours(Palette& palette, int start, const QList<PaletteEntry>& colours)
{
    const int count = std::min(int(colours.size()), int(palette.size()) - start);
    for (int i = 0; i < count; ++i) {
        PaletteEntry& entry = palette[std::size_t(start + i)];
        const PaletteEntry& colour = colours[i];
        entry = withColour(entry, colour.Red, colour.Green, colour.Blue);
    }
    return std::max(count, 0);
}

void swapColours(Palette& palette, int one, int other)
{
    PaletteEntry& a = palette[std::size_t(one)];
    PaletteEntry& b = palette[std::size_t(other)];
    std::swap(a, b);
    std::swap(a.Flags, b.Flags); // each entry keeps its own
}

} // namespace brantel
