#pragma once
// No run writes onto a file it reads: a target that leads to one of the run's inputs, through
// a link or under another name, is refused, and the run goes on with the next file.

#include "platform/file_identity.h"
#include "platform/whole_file.h"

#include <optional>

namespace brantel {

// The failure that names the target and the input it leads to; nothing when it is no input.
std::optional<FileWriteResult> refusedAsInput(const InputFiles& inputs, const QString& target);

} // namespace brantel
