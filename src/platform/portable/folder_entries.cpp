#include "platform/folder_listing.h"

#include <QDir>
#include <QFileInfo>

namespace brantel {

bool canListFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable();
}

std::optional<QSet<QString>> entryNames(const QString& folder)
{
    if (!QFileInfo::exists(folder))
        return QSet<QString>();
    if (!canListFolder(folder))
        return std::nullopt;
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    return QSet<QString>(names.cbegin(), names.cend());
}

} // namespace brantel
