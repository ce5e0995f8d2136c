#include "platform/folder_listing.h"

#include <QFile>

#include <cerrno>

#include <dirent.h>

namespace brantel {

bool canListFolder(const QString& folder)
{
    // Opening it asks the system itself; a permission test can disagree with it.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

std::optional<QSet<QString>> entryNames(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return errno == ENOENT ? std::optional<QSet<QString>>(QSet<QString>()) : std::nullopt;
    QSet<QString> names;
    while (const dirent* entry = ::readdir(dir))
        names.insert(QFile::decodeName(entry->d_name));
    ::closedir(dir);
    return names;
}

} // namespace brantel
