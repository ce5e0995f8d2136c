#include "palette_finder.h"

#include "messages.h"
#include "palette_file.h"
#include "palette_policy.h"

namespace brantel {

namespace {

PaletteSource desktopSource(const State& s)
{
    return {s.DefaultPalette, s.PaletteDir, s.Search, tempPalettePath(s)};
}

// Every Windows bitmap a batch opens rewrites the temporary palette, so the cache never
// answers for that file.
PaletteRead readChosen(const State& s, PaletteCache* cache)
{
    if (!cache || s.PalettePath == tempPalettePath(s))
        return readPaletteFile(s.PalettePath);
    return cache->read(s.PalettePath);
}

} // namespace

ChooseAmong askingHost(State& s, Host& host)
{
    return [&s, &host](const QStringList& matches) -> std::optional<QString> {
        if (!host.choosePalette(matches))
            return std::nullopt;
        return s.PalettePath;
    };
}

// A closed choice still loads the palette before, which a preview in the choice may have
// replaced in the palette table.
PaletteFound FindPalette(State& s, Host& host, PaletteCache* cache)
{
    const auto chosen = choosePalette(desktopSource(s), s.BitmapHeader.PaletteIndex,
                                      s.IsWindowsBitmap, askingHost(s, host), cache);
    const auto* choice = std::get_if<PaletteChoice>(&chosen);
    if (choice) {
        s.PalettePath = choice->path;
        s.PaletteReason = paletteReasonText(*choice);
        s.PaletteReasonFile = choice->path;
    }
    host.setPaletteLabel(s.PalettePath);
    const PaletteRead read = readChosen(s, cache);
    if (!applyPalette(s, host, read))
        return {false, messages::paletteNotRead(s.PalettePath, std::get<QString>(read))};
    if (!choice)
        return {false, messages::noPaletteChosen()};
    return {true, {}};
}

} // namespace brantel
