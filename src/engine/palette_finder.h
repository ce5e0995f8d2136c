#pragma once
// Chooses the palette file for the palette index of the picture just read.

#include "host.h"
#include "palette_cache.h"
#include "state.h"

namespace brantel {

// Sets PalettePath (the label shows it) and loads it; returns whether it loaded. A batch
// passes its cache, so that each palette index is looked up and each file read once (the
// temporary palette excepted). The choice among several matches is asked every time.
bool FindPalette(State& s, Host& host, PaletteCache* cache = nullptr);

} // namespace brantel
