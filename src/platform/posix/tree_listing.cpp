/*
 * Lists one folder without going deeper: its sub-folders and the files with the wanted suffix, in
 * the order the system hands them out, or the reason it cannot be opened. A filter judges each
 * entry by the type the listing reports and asks the system further only where that is not enough.
 */
#include "platform/tree_listing.h"

#include "platform/file_lookup.h"
#include "platform/system_reason.h"

#include <QFile>

#include <cerrno>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

namespace brantel {

namespace {

std::optional<ListedEntry> wantedEntry(DIR* folder, const dirent& entry, const TreeWalk& walk)
{
    const QString name = QFile::decodeName(entry.d_name);
    const bool hasSuffix = name.endsWith(walk.suffix, Qt::CaseInsensitive);
    if (isHiddenName(name) || (entry.d_type == DT_REG && !hasSuffix))
        return std::nullopt;
    // The listing tells files from folders: only links, unknown types and wanted files'
    // sizes need a look.
    const bool looked = entry.d_type == DT_REG ? walk.sizes : entry.d_type != DT_DIR;
    struct stat info {};
    if (looked && ::fstatat(::dirfd(folder), entry.d_name, &info, 0) != 0)
        return std::nullopt; // a link to nothing, or a file gone meanwhile
    // Without a look `info` is all zeros, so the listing's own type has to decide. A link is
    // looked at through to its target and counts as what it leads to.
    const bool isFolder = looked ? S_ISDIR(info.st_mode) : entry.d_type == DT_DIR;
    const bool isFile = looked ? S_ISREG(info.st_mode) : entry.d_type == DT_REG;
    if (!isFolder && !(isFile && hasSuffix))
        return std::nullopt;
    // Comes before the folder case, so a folder whose name does not survive decoding is marked
    // too.
    if (QFile::encodeName(name) != entry.d_name)
        return ListedEntry{name, ListedEntry::Kind::UnencodableName};
    if (isFolder)
        return ListedEntry{name, ListedEntry::Kind::Folder};
    return ListedEntry{name, ListedEntry::Kind::File, walk.sizes ? qint64(info.st_size) : -1};
}

} // namespace

std::variant<std::vector<ListedEntry>, QString> listFolder(const QString& folder,
                                                           const TreeWalk& walk)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return systemReason(errno);
    std::vector<ListedEntry> entries;
    // The next readdir may overwrite `entry`, so what is kept holds its own decoded name.
    while (const dirent* entry = ::readdir(dir)) {
        if (std::optional<ListedEntry> wanted = wantedEntry(dir, *entry, walk))
            entries.push_back(std::move(*wanted));
    }
    ::closedir(dir);
    return entries;
}

} // namespace brantel
