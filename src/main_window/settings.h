#pragma once
// The ten settings the program keeps between runs, read at start-up and written at
// shut-down.

#include "engine/state.h"
#include "platform/program_folder.h"

namespace brantel {

// Missing keys take their defaults: the game's default folder as the source, the default
// destination, the program folder's data/ as palette folder and its base.pal as the palette.
void readSettings(State& s, const ProgramFolders& folders);
void writeSettings(const State& s);

} // namespace brantel
