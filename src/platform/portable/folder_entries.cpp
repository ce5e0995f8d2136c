#include "native_path.h"
#include "platform/folder_listing.h"

#include <QDir>

namespace brantel {

bool canListFolder(const QString& folder)
{
    return !listingError(folder);
}

std::optional<QSet<QString>> entryNames(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Qt lists a folder it cannot open as empty: only then is the system asked why.
    if (names.isEmpty()) {
        if (const std::error_code error = listingError(folder))
            return error == std::errc::no_such_file_or_directory ? std::optional(QSet<QString>())
                                                                 : std::nullopt;
    }
    return QSet<QString>(names.cbegin(), names.cend());
}

} // namespace brantel
