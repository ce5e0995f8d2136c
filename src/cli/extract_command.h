#pragma once

#include "command_line.h"

namespace brantel::cli {

// Writes every palette of the list as the extraction window's Save does.
int runExtract(const ExtractOptions& options);

} // namespace brantel::cli
