/*
 * Makes a folder with the system's mkdir on Unix and with QDir elsewhere, and returns the outcome
 * as a value.
 */
#include "make_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#endif

namespace brantel {

FileWriteResult makeFolder(const QString& path)
{
    FileWriteResult result{false, path, {}};
#ifdef Q_OS_UNIX
    // The process's umask narrows 0777. A folder that already exists counts as a failure, with the
    // system's reason.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        result.ok = true;
    else
        result.reason = QString::fromLocal8Bit(std::strerror(errno));
#else
    result.ok = QDir().mkdir(path);
    if (!result.ok)
        result.reason = QCoreApplication::translate("MakeFolder", "the folder could not be made");
#endif
    return result;
}

} // namespace brantel
