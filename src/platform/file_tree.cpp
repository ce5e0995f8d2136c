/*
 * Walks a folder tree depth first and appends files and problems to one flat list, in the order
 * they are met. walkFolder lists and sorts a folder, has takeEntry record each entry or put it by
 * as a sub-folder, and descends only afterwards, so a folder's own files precede those further
 * down. The identities of the folders being walked form a stack, which exposes links that lead
 * back up.
 */
#include "file_tree.h"

#include "file_identity.h"
#include "tree_listing.h"

#include <algorithm>
#include <optional>

namespace brantel {

namespace {

bool byName(const ListedEntry& a, const ListedEntry& b)
{
    const int order = a.name.compare(b.name, Qt::CaseInsensitive);
    // Names that differ only in case still need a fixed order, or the result would depend on the
    // listing: "a.txt" and "A.txt" tie at first, then "A.txt" goes ahead by its character code.
    return order != 0 ? order < 0 : a.name < b.name;
}

// A folder is known by its file identity, however a link leads to it.
class Walker {
public:
    Walker(const TreeWalk& walk, QList<TreeEntry>& out) : m_walk(walk), m_out(out)
    {
        if (!walk.skippedFolder.isEmpty())
            m_skipped = fileIdentity(walk.skippedFolder);
    }

    void walkFolder(const QString& path, const QString& relative, const QByteArray& id)
    {
        // An unset m_skipped equals no id, not even the empty one given to a root without an
        // identity.
        if (m_skipped == id)
            return;
        auto listed = listFolder(path, m_walk);
        if (const QString* reason = std::get_if<QString>(&listed)) {
            problem(path, relative, TreeProblem::UnreadableFolder, *reason);
            return;
        }
        auto& entries = std::get<std::vector<ListedEntry>>(listed);
        std::sort(entries.begin(), entries.end(), byName);
        m_ancestors.append(id);
        QList<std::pair<QString, QByteArray>> folders; // name, identity
        for (const ListedEntry& entry : entries)
            takeEntry(entry, path, relative, folders);
        for (const auto& [name, childId] : folders)
            walkFolder(path + u'/' + name, relative + name + u'/', childId);
        // Taken off again so that the stack holds just the folders from the root down to the
        // current one. Two links side by side to one folder are thus both walked, while a link
        // inside "a" that leads to "a" is a loop.
        m_ancestors.removeLast();
    }

private:
    void takeEntry(const ListedEntry& entry, const QString& path, const QString& relative,
                   QList<std::pair<QString, QByteArray>>& folders)
    {
        const QString childPath = path + u'/' + entry.name;
        const QString childRelative = relative + entry.name;
        if (entry.kind == ListedEntry::Kind::File) {
            m_out.append({childPath, childRelative, entry.size, TreeProblem::None, {}});
        } else if (entry.kind == ListedEntry::Kind::UnencodableName) {
            problem(childPath, childRelative, TreeProblem::UnencodableName, {});
        } else if (const std::optional<QByteArray> id = fileIdentity(childPath)) {
            if (m_ancestors.contains(*id))
                problem(childPath, childRelative, TreeProblem::LinkLoop, {});
            else
                folders.append({entry.name, *id});
        } // else a folder gone meanwhile
    }

    void problem(const QString& path, const QString& relative, TreeProblem kind,
                 const QString& reason)
    {
        m_out.append({path, relative, -1, kind, reason});
    }

    const TreeWalk& m_walk;
    QList<TreeEntry>& m_out;
    std::optional<QByteArray> m_skipped;
    QList<QByteArray> m_ancestors;
};

} // namespace

// A root without an identity cannot be listed either, and says why.
QList<TreeEntry> filesBelow(const QString& root, const TreeWalk& walk)
{
    QList<TreeEntry> entries;
    Walker(walk, entries).walkFolder(root, {}, fileIdentity(root).value_or(QByteArray()));
    return entries;
}

} // namespace brantel
