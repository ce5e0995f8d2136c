#pragma once

#include "command_line.h"

namespace brantel::cli {

// Opens every file and writes it into the output folder as the conversion dialog does.
int runConvert(const ConvertOptions& options);

} // namespace brantel::cli
