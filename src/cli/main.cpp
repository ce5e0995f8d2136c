#include "command_line.h"
#include "exit_code.h"
#include "platform/system_reason.h"
#include "stream_output.h"
#include "translated_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace brantel;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brantel-cli"));
    const int code = cli::runCommandLine(QCoreApplication::arguments());
    // Facts or help that never reached their reader (a full disk, a closed pipe) are a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno != 0 ? errno : EIO; // an earlier write's failure left no code
        cli::writeText(stderr, cli::tr("brantel-cli: The output could not be written: %1.\n")
                                   .arg(systemReason(error)));
        return code == cli::kEverythingDone ? cli::kSomeFilesFailed : code;
    }
    return code;
}
