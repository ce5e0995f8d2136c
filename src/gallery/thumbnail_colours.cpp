#include "thumbnail_colours.h"

#include "engine/palette_finder.h"

namespace brantel {

namespace {

// The look-up takes its folder, flag and index from a state of its own.
QString chosenPath(const ThumbnailColours& c, PaletteCache& cache, std::int32_t index)
{
    if (index == 0)
        return c.tempPalette;
    State lookUp;
    lookUp.PaletteDir = c.paletteDir;
    lookUp.Search = c.search;
    lookUp.BitmapHeader.PaletteIndex = index;
    const QStringList matches = cache.matches(lookUp, [&] { return paletteMatches(lookUp); });
    return matches.isEmpty() ? c.defaultPalette : matches.first();
}

} // namespace

ThumbnailColours thumbnailColours(const State& s)
{
    return {s.AutoPal,        s.PaletteDir,       s.Search,
            s.DefaultPalette, tempPalettePath(s), s.PaletteTable};
}

bool sameColours(const ThumbnailColours& a, const ThumbnailColours& b)
{
    if (a.autoPalette != b.autoPalette)
        return false;
    if (!a.autoPalette)
        return a.current == b.current;
    return a.paletteDir == b.paletteDir && a.search == b.search &&
           a.defaultPalette == b.defaultPalette && a.tempPalette == b.tempPalette;
}

ChosenColours coloursForIndex(const ThumbnailColours& c, PaletteCache& cache, std::int32_t index)
{
    if (!c.autoPalette)
        return {c.current, {}};
    const PaletteRead read = cache.read(chosenPath(c, cache, index));
    if (const auto* problem = std::get_if<QString>(&read))
        return {c.current, *problem};
    return {std::get<PaletteFileContents>(read).entries, {}};
}

} // namespace brantel
