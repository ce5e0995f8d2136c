#pragma once
// Making one folder, with the system's reason when that fails.

#include "whole_file.h"

#include <QString>

namespace brantel {

// Makes the folder `path` (not its parents). `path` in the result names the folder.
FileWriteResult makeFolder(const QString& path);

} // namespace brantel
