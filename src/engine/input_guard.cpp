/*
 * Expresses a target that is really an input as a failed write, so callers can report both alike.
 */
#include "input_guard.h"

#include "messages.h"

namespace brantel {

std::optional<FileWriteResult> refusedAsInput(const InputFiles& inputs, const QString& target)
{
    const QString input = inputs.inputAt(target);
    if (input.isEmpty())
        return std::nullopt;
    return FileWriteResult{false, target, messages::isAnInput(input)};
}

} // namespace brantel
