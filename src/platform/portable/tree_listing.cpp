#include "platform/tree_listing.h"

#include "native_path.h"
#include "platform/file_lookup.h"

#include <QDir>

namespace brantel {

// Qt lists no name it cannot decode: no UnencodableName here.
std::variant<std::vector<ListedEntry>, QString> listFolder(const QString& folder,
                                                           const TreeWalk& walk)
{
    const QFileInfoList found = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Qt lists a folder it cannot open as empty: only then is the system asked why.
    if (found.isEmpty()) {
        if (const std::error_code error = listingError(folder))
            return reasonOf(error);
    }
    std::vector<ListedEntry> entries;
    for (const QFileInfo& entry : found) {
        const QString name = entry.fileName();
        if (isHiddenName(name))
            continue;
        if (entry.isDir()) // through a link too; a link to nothing is neither
            entries.push_back({name, ListedEntry::Kind::Folder});
        else if (entry.isFile() && name.endsWith(walk.suffix, Qt::CaseInsensitive))
            entries.push_back({name, ListedEntry::Kind::File, walk.sizes ? entry.size() : -1});
    }
    return entries;
}

} // namespace brantel
