#pragma once
// Chooses the palette file for the palette index of the picture just read.

#include "host.h"
#include "state.h"

namespace brantel {

void FindPalette(State& s, Host& host);

} // namespace brantel
