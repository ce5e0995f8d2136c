#pragma once
// The colours a thumbnail is drawn in: those a preview of its picture would take.

#include "engine/palette_cache.h"
#include "engine/state.h"

#include <QString>

#include <cstdint>

namespace brantel {

// What the choice of colours needs of the shared state, taken once for a whole sheet:
// the workers never read the state while the user changes it.
struct ThumbnailColours {
    bool autoPalette = false;
    QString paletteDir;
    bool search = false;
    QString defaultPalette;
    QString tempPalette; // the colours of the Windows bitmap opened last
    Palette current{};
};

ThumbnailColours thumbnailColours(const State& s);

// Whether thumbnails made with either come out the same: with automatic selection the
// current palette is only a stand-in, and the files are those the settings name.
bool sameColours(const ThumbnailColours& a, const ThumbnailColours& b);

struct ChosenColours {
    Palette colours{};
    QString problem; // why the current palette stands in for the one chosen
};

// With automatic selection, the palette the selection takes for this palette index without
// asking: of several matching files the first, which the choice offers first; the
// default palette when none matches; the temporary palette for index 0. Without automatic
// selection, or when the chosen file cannot be read, the current palette.
ChosenColours coloursForIndex(const ThumbnailColours& c, PaletteCache& cache, std::int32_t index);

} // namespace brantel
