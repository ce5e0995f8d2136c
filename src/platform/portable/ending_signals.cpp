#include "platform/ending_signals.h"

namespace brantel {

// Qt has no portable way to catch a signal: a folder that a signal leaves behind is
// removed by the next start.
void removeFolderWhenEnded(const QString&) {}
void keepFolderWhenEnded() {}

} // namespace brantel
