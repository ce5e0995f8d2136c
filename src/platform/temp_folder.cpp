#include "temp_folder.h"

#include "ending_signals.h"
#include "folder_owner.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace brantel {

namespace {

const QString kPrefix = QStringLiteral("brantel-");

// The folders of this user's earlier runs that have ended.
void removeLeftFolders(const QString& systemTemp, const QString& own, uint owner)
{
    // Names matched by hand, and only those looked at: a name filter would compile a regular
    // expression (half a megabyte more for every run), and a type filter look at every entry.
    QDirIterator entries(systemTemp,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (!entries.fileName().startsWith(kPrefix) || path == own)
            continue;
        const QFileInfo folder(path);
        if (!folder.isSymLink() && folder.isDir() && folder.ownerId() == owner &&
            FolderOwner::hasEnded(path))
            QDir(path).removeRecursively();
    }
}

} // namespace

PrivateTempFolder::PrivateTempFolder() : m_dir(QDir::tempPath() + u'/' + kPrefix + "XXXXXX")
{
    if (!m_dir.isValid())
        return;
    removeFolderWhenEnded(m_dir.path());
    m_owner.emplace(m_dir.path());
    removeLeftFolders(QDir::tempPath(), m_dir.path(), QFileInfo(m_dir.path()).ownerId());
}

PrivateTempFolder::~PrivateTempFolder()
{
    if (m_dir.isValid())
        keepFolderWhenEnded();
}

} // namespace brantel
