#pragma once
// Chooses the palette file for the palette index of the picture just read.

#include "host.h"
#include "palette_cache.h"
#include "state.h"

namespace brantel {

// The palette files named after the picture's palette index, in the order the choice
// offers them: the palette folder's first, then those of its sub-folders when searching.
QStringList paletteMatches(const State& s);

// Sets PalettePath (the label shows it) and loads it; returns whether it loaded. A batch
// passes its cache, so that each palette index is looked up and each file read once (the
// temporary palette excepted). The choice among several matches is asked every time.
bool FindPalette(State& s, Host& host, PaletteCache* cache = nullptr);

} // namespace brantel
