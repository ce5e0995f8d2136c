#include "palette_finder.h"

#include "palette_file.h"
#include "palette_policy.h"

#include <utility>

namespace brantel {

namespace {

PaletteSource desktopSource(const State& s)
{
    return {s.DefaultPalette, s.PaletteDir, s.Search, tempPalettePath(s)};
}

// Every Windows bitmap a batch opens rewrites the temporary palette, so the cache never
// answers for that file.
bool loadChosen(State& s, Host& host, PaletteCache* cache)
{
    if (!cache || s.PalettePath == tempPalettePath(s))
        return LoadPalette(s, host);
    return applyPalette(s, host, cache->read(s.PalettePath));
}

} // namespace

std::optional<QString> askHostAmong(State& s, Host& host, const QStringList& matches)
{
    const QString before = std::exchange(s.PalettePath, QString());
    host.choosePalette(matches);
    if (s.PalettePath.isEmpty()) {
        s.PalettePath = before;
        return std::nullopt;
    }
    return s.PalettePath;
}

bool FindPalette(State& s, Host& host, PaletteCache* cache)
{
    const auto chosen = choosePalette(
        desktopSource(s), s.BitmapHeader.PaletteIndex, s.IsWindowsBitmap,
        [&](const QStringList& matches) { return askHostAmong(s, host, matches); }, cache);
    if (const auto* choice = std::get_if<PaletteChoice>(&chosen)) {
        s.PalettePath = choice->path;
        s.PaletteReason = paletteReasonText(*choice);
        s.PaletteReasonFile = choice->path;
    }
    host.setPaletteLabel(s.PalettePath);
    return loadChosen(s, host, cache);
}

} // namespace brantel
