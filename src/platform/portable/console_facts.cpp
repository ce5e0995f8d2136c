#include "platform/console_facts.h"

#include <QThread>

#include <algorithm>

namespace brantel {

// Qt cannot tell a terminal from a file: no status line, which a file would only collect.
bool errorOutputIsTerminal()
{
    return false;
}

int usableProcessors()
{
    return std::max(QThread::idealThreadCount(), 1);
}

} // namespace brantel
