/*
 * Makes a single folder whose parent must exist; the umask narrows its mode, and an existing
 * folder is a failure.
 */
#include "platform/make_folder.h"

#include "platform/system_reason.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace brantel {

FileWriteResult makeFolder(const QString& path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return {true, path, {}};
    return {false, path, systemReason(errno)};
}

} // namespace brantel
