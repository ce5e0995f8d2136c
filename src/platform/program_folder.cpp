/*
 * Works out the starting folders from the executable's place and the user's own folders.
 * programFolders gathers the real values, and programFoldersFor decides from its arguments and
 * from which folders exist on disk.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brantel {

namespace {

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace

ProgramFolders programFoldersFor(const QString& executableFolder, const QString& home,
                                 const QString& pictures)
{
    const QString gameDefault = home + QStringLiteral("/.wine/drive_c/Halvard/Corvane");
    // cleanPath works on the text alone, so the folder need not exist; that is tested next.
    const QString installed = QDir::cleanPath(executableFolder + QStringLiteral("/") +
                                              QStringLiteral(BRANTEL_DATA_FROM_BINDIR));
    // With neither data folder present, the executable's own folder is still the answer.
    if (isFolder(executableFolder + QStringLiteral("/data")) || !isFolder(installed))
        return {executableFolder, gameDefault, executableFolder + QStringLiteral("/data")};
    return {installed, gameDefault, pictures + QStringLiteral("/Brantel")};
}

ProgramFolders programFolders()
{
    return programFoldersFor(QCoreApplication::applicationDirPath(), QDir::homePath(),
                             QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

} // namespace brantel
