#pragma once
// Folder look-ups: in the file system's own order for the palette search, sorted for lists.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace brantel {

// Whether the entries of the folder can be read: false for a missing folder and for one
// whose permissions forbid listing it.
bool canListFolder(const QString& folder);

// Every name in `folder`, of whatever it names, hidden ones too; no names for a folder that
// does not exist, and nothing when the folder cannot be read.
std::optional<QSet<QString>> entryNames(const QString& folder);

// The visible sub-folders of `folder`, in the order the file system enumerates them.
QStringList subFolderNames(const QString& folder);

// Files of one folder found by their names apart from letter case: the folder is listed
// once, the first time a name is not there in its own letters.
class NamesIgnoringCase {
public:
    // `folder` ends in a separator.
    explicit NamesIgnoringCase(QString folder) : m_folder(std::move(folder)) {}
    // The name, as it stands on disk, of the visible ordinary file whose name is `name`
    // apart from letter case; empty when there is none.
    QString find(const QString& name);

private:
    QString m_folder;                                          // ends in a separator
    std::optional<QHash<QString, QStringList>> m_byFoldedCase; // visible files, in listing order
};

// The visible ordinary files of `folder` whose names match one of `patterns` (letter case
// ignored), sorted by name ignoring case.
QStringList fileNamesMatching(const QString& folder, const QStringList& patterns);

} // namespace brantel
