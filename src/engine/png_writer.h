#pragma once
// Writes the picture in memory, in the colours of the current palette, as an 8-bit palette
// PNG (see StreamedPng).

#include "host.h"
#include "platform/whole_file.h"
#include "state.h"

namespace brantel {

// Replaces the file at `path` whole. The caller reports a failure.
[[nodiscard]] FileWriteResult WritePng(State& s, Host& host, const QString& path,
                                       TargetKnown known = TargetKnown::Unknown);

} // namespace brantel
