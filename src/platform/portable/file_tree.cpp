/*
 * Walks a folder tree with Qt's own listing and collects matching files and problems in one flat
 * list. filesBelow answers for a missing root itself and otherwise starts a Walker, whose
 * walkFolder sorts a folder's entries, passes them to takeEntry and then enters the sub-folders
 * that it put by. Canonical paths serve as ids, both for the folder to skip and for the stack of
 * folders being walked, by which link loops are found.
 */
#include "platform/file_tree.h"

#include "native_path.h"
#include "platform/file_lookup.h"
#include "platform/system_reason.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace brantel {

namespace {

// A folder is known by its path with every link followed.
QString idOf(const QFileInfo& info)
{
    return info.canonicalFilePath();
}

bool byName(const QFileInfo& a, const QFileInfo& b)
{
    const int order = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.fileName() < b.fileName();
}

class Walker {
public:
    Walker(const TreeWalk& walk, QList<TreeEntry>& out) : m_walk(walk), m_out(out)
    {
        if (!walk.skippedFolder.isEmpty())
            m_skipped = idOf(QFileInfo(walk.skippedFolder));
    }

    void walkFolder(const QString& path, const QString& relative, const QString& id)
    {
        // An empty id stands for a path that could not be resolved, so an empty m_skipped must
        // match nothing.
        if (!m_skipped.isEmpty() && m_skipped == id)
            return;
        // Asked before the listing, since QDir shows a folder it cannot open as an empty one and
        // the failure would go unseen.
        if (const std::error_code error = listingError(path)) {
            problem(path, relative, TreeProblem::UnreadableFolder, reasonOf(error));
            return;
        }
        const QDir folder(path);
        m_ancestors.append(id);
        QFileInfoList entries =
            folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        std::sort(entries.begin(), entries.end(), byName);
        QList<std::pair<QString, QString>> folders; // name, id
        for (const QFileInfo& entry : entries)
            takeEntry(entry, path, relative, folders);
        // `relative` is empty or ends in a slash, so names can simply be appended: below the root,
        // folder "a" is walked with "a/", and its file "b.txt" becomes "a/b.txt".
        for (const auto& [name, childId] : folders)
            walkFolder(path + u'/' + name, relative + name + u'/', childId);
        // Must match the append above: an id left behind would make a later link to this finished
        // folder look like a loop.
        m_ancestors.removeLast();
    }

private:
    void takeEntry(const QFileInfo& entry, const QString& path, const QString& relative,
                   QList<std::pair<QString, QString>>& folders)
    {
        const QString name = entry.fileName();
        // The suffix counts for files alone. With ".txt", "notes.TXT" is taken and "notes.md" is
        // passed over without a problem, while a folder is entered whatever its name ends in.
        const bool hasSuffix = name.endsWith(m_walk.suffix, Qt::CaseInsensitive);
        const QString childPath = path + u'/' + name;
        const QString childRelative = relative + name;
        if (isHiddenName(name))
            return;
        const bool isFile = entry.isFile() && hasSuffix;
        if (!isFile && !entry.isDir()) // a link to nothing among them
            return;
        if (isFile) {
            m_out.append({childPath,
                          childRelative,
                          m_walk.sizes ? entry.size() : -1,
                          TreeProblem::None,
                          {}});
        } else if (m_ancestors.contains(idOf(entry))) {
            problem(childPath, childRelative, TreeProblem::LinkLoop, {});
        } else {
            folders.append({name, idOf(entry)});
        }
    }

    void problem(const QString& path, const QString& relative, TreeProblem kind,
                 const QString& reason)
    {
        m_out.append({path, relative, -1, kind, reason});
    }

    const TreeWalk& m_walk;
    QList<TreeEntry>& m_out;
    QString m_skipped;
    QStringList m_ancestors;
};

} // namespace

// Qt lists no name it cannot decode: no UnencodableName here.
QList<TreeEntry> filesBelow(const QString& root, const TreeWalk& walk)
{
    QList<TreeEntry> entries;
    const QFileInfo info(root);
    // A missing root gives one problem entry, because an empty list would read as a tree without
    // matching files.
    if (!info.exists()) {
        entries.append({root, {}, -1, TreeProblem::UnreadableFolder, systemReason(ENOENT)});
        return entries;
    }
    Walker(walk, entries).walkFolder(root, {}, idOf(info));
    return entries;
}

} // namespace brantel
