/*
 * Works out the starting folders by seeing which layout is on disk; the function taking paths
 * decides, and the other feeds it the paths of this process and user.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brantel {

ProgramFolders programFoldersFor(const QString& executableFolder, const QString& home,
                                 const QString& pictures)
{
    const QString gameDefault = home + QStringLiteral("/.wine/drive_c/Halvard/Corvane");
    const QString installed = QDir::cleanPath(executableFolder + QStringLiteral("/") +
                                              QStringLiteral(BRANTEL_DATA_FROM_BINDIR));
    const QString dataBeside = executableFolder + QStringLiteral("/data");
    // A data folder beside the executable wins even over an installed one. With neither present
    // the result still names the executable's own folder.
    if (QFileInfo(dataBeside).isDir() || !QFileInfo(installed).isDir())
        return {executableFolder, gameDefault, dataBeside};
    return {installed, gameDefault, pictures + QStringLiteral("/Brantel")};
}

ProgramFolders programFolders()
{
    return programFoldersFor(QCoreApplication::applicationDirPath(), QDir::homePath(),
                             QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

} // namespace brantel
