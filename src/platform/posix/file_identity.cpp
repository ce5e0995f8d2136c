#include "platform/file_identity.h"

#include <QFile>

#include <sys/stat.h>

namespace brantel {

// The device and inode: hard links and bind mounts are one file too.
std::optional<QByteArray> fileIdentity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    QByteArray identity;
    identity.append(reinterpret_cast<const char*>(&info.st_dev), sizeof info.st_dev);
    identity.append(reinterpret_cast<const char*>(&info.st_ino), sizeof info.st_ino);
    return identity;
}

} // namespace brantel
