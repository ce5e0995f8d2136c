#pragma once

#include "command_line.h"

namespace brantel::cli {

// Prints the information window's facts about every file, as text or JSON, on stdout.
int runInfo(const InfoOptions& options);

} // namespace brantel::cli
