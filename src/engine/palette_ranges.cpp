#include "palette_ranges.h"

#include "palette_colours.h"

#include <algorithm>

namespace brantel {

namespace {

// from + (to - from) * step / steps, to the nearest whole number, halves to the even one.
std::uint8_t between(int from, int to, int step, int steps)
{
    const int scaled = from * steps + (to - from) * step;
    int whole = scaled / steps; // both are at least 0
    const int twiceRest = 2 * (scaled % steps);
    if (twiceRest > steps || (twiceRest == steps && whole % 2 != 0))
        ++whole;
    return std::uint8_t(whole);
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
    const PaletteEntry aBefore = a;
    a = withColour(a, b.Red, b.Green, b.Blue);
    b = withColour(b, aBefore.Red, aBefore.Green, aBefore.Blue);
}

} // namespace brantel
