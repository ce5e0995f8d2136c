#pragma once
// Chooses the palette file for the palette index of the picture just read.

#include "host.h"
#include "palette_cache.h"
#include "state.h"

namespace brantel {

// Whether the picture has the palette chosen for it, and when not, why: the user closed the
// choice (the palette before is loaded again), or the file chosen could not be read (the
// user has been told what was wrong with it, and the palette table is as it was).
struct PaletteFound {
    bool ok = false;
    QString problem;
    explicit operator bool() const { return ok; }
};

// Sets PalettePath (the label shows it) and loads it. A batch passes its cache, so that
// each palette index is looked up and each file read once (the temporary palette
// excepted). The choice among several matches is asked every time.
PaletteFound FindPalette(State& s, Host& host, PaletteCache* cache = nullptr);

} // namespace brantel
