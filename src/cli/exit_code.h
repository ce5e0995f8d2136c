#pragma once

namespace brantel::cli {

enum ExitCode : int {
    kEverythingDone = 0,
    kSomeFilesFailed = 1, // the others were still done
    kUsageError = 2,      // nothing was done
};

} // namespace brantel::cli
