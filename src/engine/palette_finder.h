#pragma once
// Chooses the palette file for the palette index of the picture just read.

#include "host.h"
#include "state.h"

namespace brantel {

// Sets PalettePath (the label shows it) and loads it; returns whether it loaded.
bool FindPalette(State& s, Host& host);

} // namespace brantel
