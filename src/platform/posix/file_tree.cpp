/*
 * Walks a folder tree depth first and appends the files with the wanted suffix to one flat list,
 * together with entries for what could not be used. Each folder is read whole, sorted and closed
 * before its sub-folders are entered, so its own entries come before anything deeper and the depth
 * of the tree does not use up descriptors. Folders are told apart by device and inode, and a stack
 * of those on the current path finds the loops.
 */
#include "platform/file_tree.h"

#include "platform/file_lookup.h"
#include "platform/system_reason.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brantel {

namespace {

// An inode number is unique only within its device, so both are compared.
struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FolderId&, const FolderId&) = default;
};

FolderId idOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino};
}

// The decoded text serves for matching, sorting and paths; the bytes are the name as the system
// gave it, which still finds the entry when decoding loses something.
struct Name {
    QString text;
    QByteArray bytes;
    unsigned char type;
};

// Names that differ only in case are ordered by a second, exact comparison: without it "a" and "A"
// would tie, and std::sort may leave ties in either order.
bool byName(const Name& a, const Name& b)
{
    const int order = a.text.compare(b.text, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.text < b.text;
}

class Walker {
public:
    Walker(const TreeWalk& walk, QList<TreeEntry>& out) : m_walk(walk), m_out(out)
    {
        struct stat info {};
        if (!walk.skippedFolder.isEmpty() &&
            ::stat(QFile::encodeName(walk.skippedFolder).constData(), &info) == 0)
            m_skipped = idOf(info);
    }

    // `id` must be the identity of `path`. It goes on the stack only once the folder is open, so
    // the returns before that have nothing to pop.
    void walkFolder(const QString& path, const QString& relative, FolderId id)
    {
        if (m_skipped && *m_skipped == id)
            return;
        DIR* folder = ::opendir(QFile::encodeName(path).constData());
        if (!folder) {
            problem(path, relative, TreeProblem::UnreadableFolder, systemReason(errno));
            return;
        }
        m_ancestors.push_back(id);
        std::vector<Name> names = visibleNames(folder);
        std::sort(names.begin(), names.end(), byName);
        std::vector<std::pair<Name, FolderId>> folders;
        for (const Name& name : names)
            takeEntry(folder, path, relative, name, folders);
        ::closedir(folder);
        for (const auto& [name, childId] : folders)
            walkFolder(path + u'/' + name.text, relative + name.text + u'/', childId);
        m_ancestors.pop_back();
    }

private:
    std::vector<Name> visibleNames(DIR* folder)
    {
        std::vector<Name> names;
        while (const dirent* entry = ::readdir(folder)) {
            const QByteArray bytes(entry->d_name);
            const QString text = QFile::decodeName(bytes);
            if (!isHiddenName(text))
                names.push_back({text, bytes, entry->d_type});
        }
        return names;
    }

    void takeEntry(DIR* folder, const QString& path, const QString& relative, const Name& name,
                   std::vector<std::pair<Name, FolderId>>& folders)
    {
        // A name without the suffix is dropped early only if it is known to be a regular file; a
        // link or an unknown type may still turn out to be a folder.
        const bool hasSuffix = name.text.endsWith(m_walk.suffix, Qt::CaseInsensitive);
        if (!hasSuffix && name.type == DT_REG)
            return;
        // Only links, folders, unknown types and wanted files' sizes need a look.
        struct stat info {};
        const bool looked = name.type != DT_REG || m_walk.sizes;
        if (looked && ::fstatat(::dirfd(folder), name.bytes.constData(), &info, 0) != 0)
            return; // a link to nothing, or a file gone meanwhile
        const bool isFolder = looked ? S_ISDIR(info.st_mode) : false;
        const bool isFile = looked ? S_ISREG(info.st_mode) : true;
        if (!isFolder && !(isFile && hasSuffix))
            return;
        const QString childPath = path + u'/' + name.text;
        const QString childRelative = relative + name.text;
        // Checked only for entries that are wanted, so an undecodable name of no interest is not
        // reported. A path built from such text would not lead back to this entry.
        if (QFile::encodeName(name.text) != name.bytes) {
            problem(childPath, childRelative, TreeProblem::UnencodableName, {});
        } else if (isFile) {
            m_out.append({childPath,
                          childRelative,
                          m_walk.sizes ? qint64(info.st_size) : -1,
                          TreeProblem::None,
                          {}});
        } else if (std::find(m_ancestors.begin(), m_ancestors.end(), idOf(info)) !=
                   m_ancestors.end()) {
            // Only folders on the current path count: a link in a/b back to a is a loop, but two
            // links side by side to one folder are both walked.
            problem(childPath, childRelative, TreeProblem::LinkLoop, {});
        } else {
            // `info` is filled here: an entry is a folder only if it was looked at.
            folders.emplace_back(name, idOf(info));
        }
    }

    void problem(const QString& path, const QString& relative, TreeProblem kind,
                 const QString& reason)
    {
        m_out.append({path, relative, -1, kind, reason});
    }

    const TreeWalk& m_walk;
    QList<TreeEntry>& m_out;
    std::optional<FolderId> m_skipped;
    std::vector<FolderId> m_ancestors;
};

} // namespace

QList<TreeEntry> filesBelow(const QString& root, const TreeWalk& walk)
{
    QList<TreeEntry> entries;
    struct stat info {};
    // Follows a link, so the root may be one. A root that is a plain file passes here and is
    // reported when opendir refuses it.
    if (::stat(QFile::encodeName(root).constData(), &info) != 0) {
        entries.append({root, {}, -1, TreeProblem::UnreadableFolder, systemReason(errno)});
        return entries;
    }
    Walker(walk, entries).walkFolder(root, {}, idOf(info));
    return entries;
}

} // namespace brantel
