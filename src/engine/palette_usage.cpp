/*
 * Marks palette entries in a 256-bit set, by how many pixels use them or how many entries share
 * their colour.
 */
#include "palette_usage.h"

#include "picture_pixels.h"

#include <QHash>

namespace brantel {

EntrySet unusedEntries(const PictureRecord& picture, bool isWindowsBitmap)
{
    const std::array<std::int64_t, 256> counts = pixelCounts(picture, isWindowsBitmap);
    EntrySet unused;
    for (std::size_t i = 0; i < counts.size(); ++i)
        unused[i] = counts[i] == 0;
    return unused;
}

EntrySet sharedColourEntries(const Palette& palette)
{
    const auto colourOf = [](const PaletteEntry& e) {
        return (std::uint32_t(e.Red) << 16) | (std::uint32_t(e.Green) << 8) | e.Blue;
    };
    // All entries are counted before any is marked, so the first of a pair is found too: if 3 and
    // 9 match, both read 2.
    QHash<std::uint32_t, int> entriesOfColour;
    for (const PaletteEntry& entry : palette)
        ++entriesOfColour[colourOf(entry)];
    EntrySet shared;
    for (std::size_t i = 0; i < palette.size(); ++i)
        shared[i] = entriesOfColour.value(colourOf(palette[i])) > 1;
    return shared;
}

} // namespace brantel
