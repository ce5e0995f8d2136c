#pragma once
// Opens a picture file (the game's format, or a Windows bitmap after asking) into the
// picture record of the shared state.

#include "host.h"
#include "state.h"

namespace brantel {

// Returns whether the picture was read. When it was not (missing, declined, not
// valid), the user has been told and the picture in memory is the one before.
bool OpenPicture(State& s, Host& host, const QString& path);

} // namespace brantel
