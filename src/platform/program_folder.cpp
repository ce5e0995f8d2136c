#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace brantel {

ProgramFolders programFolders()
{
    return {QCoreApplication::applicationDirPath(),
            QDir::homePath() + QStringLiteral("/.wine/drive_c/Halvard/Corvane")};
}

} // namespace brantel
