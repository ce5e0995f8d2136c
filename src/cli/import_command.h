#pragma once

#include "command_line.h"

namespace brantel::cli {

// Rebuilds a game picture from every edited file; one line on stderr for each refused.
int runImport(const ImportOptions& options);

} // namespace brantel::cli
