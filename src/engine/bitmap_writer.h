#pragma once
// Writes the picture in memory, in the colours of the current palette, as a Windows bitmap.

#include "host.h"
#include "platform/whole_file.h"
#include "state.h"

namespace brantel {

// Completes the header record of a game picture, takes the current palette as the
// colour table and replaces the file at `path` whole. The caller reports a failure.
[[nodiscard]] FileWriteResult WriteBitmap(State& s, Host& host, const QString& path,
                                          TargetKnown known = TargetKnown::Unknown);

} // namespace brantel
