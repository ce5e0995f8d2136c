#include "command_line.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brantel-cli"));
    return brantel::cli::runCommandLine(QCoreApplication::arguments());
}
