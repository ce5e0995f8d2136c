#pragma once
// The colours a thumbnail is drawn in: those a preview of its picture would take.

#include "engine/palette_cache.h"
#include "engine/palette_policy.h"
#include "engine/picture.h"

#include <QString>

namespace brantel {

// What the choice of colours needs of the shared state, taken once for a whole sheet:
// the workers never read the state while the user changes it.
struct ThumbnailColours {
    bool autoPalette = false;
    PaletteSource palettes; // as the desktop program's automatic selection has them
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

// A Windows bitmap in its own colours. A game picture with automatic selection in the
// palette the policy chooses for it, without asking: of several matching files the first,
// which the choice offers first. Without automatic selection, or when the chosen file cannot
// be read, in the current palette.
ChosenColours coloursFor(const Picture& picture, const ThumbnailColours& c, PaletteCache& cache);

} // namespace brantel
