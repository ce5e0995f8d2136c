#include "platform/make_folder.h"

#include "platform/system_reason.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace brantel {

FileWriteResult makeFolder(const QString& path)
{
    if (QDir().mkdir(path))
        return {true, path, {}};
    // Qt keeps no reason; the common ones can be told apart afterwards.
    const QFileInfo info(path);
    const int error = info.exists() ? EEXIST : !QFileInfo::exists(info.path()) ? ENOENT : EACCES;
    return {false, path, systemReason(error)};
}

} // namespace brantel
