#pragma once
// A new file written without a name in its folder and named once complete, so that a crash
// while writing leaves nothing behind.

#include "platform/whole_file.h"
#include "write_target.h"

#include <optional>

namespace brantel {

// Nothing when the file system cannot make nameless files.
std::optional<FileWriteResult> writeNameless(const WriteTarget& target, PieceSource& source,
                                             const WriteProgress& progress);

} // namespace brantel
