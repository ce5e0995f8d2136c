#include "platform/file_identity.h"

#include <QFileInfo>

namespace brantel {

// The path with every link followed. Two hard links to one file stay two files here.
std::optional<QByteArray> fileIdentity(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return std::nullopt;
    return canonical.toUtf8();
}

} // namespace brantel
