/*
 * Copies the palette settings out of the shared state, compares two such copies, and picks the
 * palette for one picture: its own colours first, then either the current palette or the file that
 * choosePalette names, read through the cache.
 */
#include "thumbnail_colours.h"

#include "engine/palette_file.h"

#include <optional>

namespace brantel {

namespace {

// Asked never, as no one is there to answer for a sheet of thumbnails.
std::optional<QString> firstOfSeveral(const QStringList& matches)
{
    // Needs at least one match, as first() may not be called on an empty list.
    return matches.first();
}

} // namespace

ThumbnailColours thumbnailColours(const State& s)
{
    return {
        s.AutoPal, {s.DefaultPalette, s.PaletteDir, s.Search, tempPalettePath(s)}, s.PaletteTable};
}

bool sameColours(const ThumbnailColours& a, const ThumbnailColours& b)
{
    if (a.autoPalette != b.autoPalette)
        return false;
    // The palette sources go unused without automatic selection, so a difference in them does not
    // matter here.
    if (!a.autoPalette)
        return a.current == b.current;
    const PaletteSource& p = a.palettes;
    const PaletteSource& q = b.palettes;
    return p.file == q.file && p.folder == q.folder && p.searchSubfolders == q.searchSubfolders &&
           p.indexZeroFile == q.indexZeroFile;
}

ChosenColours coloursFor(const Picture& picture, const ThumbnailColours& c, PaletteCache& cache)
{
    if (const std::optional<Palette> own = picture.ownColours())
        return {*own, {}};
    if (!c.autoPalette)
        return {c.current, {}};
    const auto chosen =
        choosePalette(c.palettes, picture.record.PaletteIndex, false, firstOfSeveral, &cache);
    const PaletteRead read = cache.read(std::get<PaletteChoice>(chosen).path);
    // The thumbnail is still made; the problem goes along to become its tool tip.
    if (const auto* problem = std::get_if<QString>(&read))
        return {c.current, *problem};
    return {std::get<PaletteFileContents>(read).entries, {}};
}

} // namespace brantel
