#include "temp_folder.h"

#include "ending_signals.h"

#include <QDir>
#include <QFileInfo>

namespace brantel {

namespace {

const QString kPrefix = QStringLiteral("brantel-");
const QString kOwnerFile = QStringLiteral("/owner.lock");

// Locks a folder's owner file; a stale lock, whose process is gone, is taken over. Never
// stale by age: a run may last for days.
bool lockOwner(QLockFile& lock)
{
    lock.setStaleLockTime(0);
    return lock.tryLock(0);
}

// The folders of this user's earlier runs whose process is gone: folders still without
// an owner file are being made by a run that starts now, and are left alone.
void removeLeftFolders(const QString& systemTemp, const QString& own, uint owner)
{
    const QFileInfoList folders =
        QDir(systemTemp)
            .entryInfoList({kPrefix + u'*'},
                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        const QString path = folder.filePath();
        if (path == own || folder.ownerId() != owner || !QFileInfo::exists(path + kOwnerFile))
            continue;
        QLockFile left(path + kOwnerFile);
        if (lockOwner(left)) {
            left.unlock();
            QDir(path).removeRecursively();
        }
    }
}

} // namespace

PrivateTempFolder::PrivateTempFolder() : m_dir(QDir::tempPath() + u'/' + kPrefix + "XXXXXX")
{
    if (!m_dir.isValid())
        return;
    removeFolderWhenEnded(m_dir.path());
    m_owner.emplace(m_dir.path() + kOwnerFile);
    lockOwner(*m_owner);
    removeLeftFolders(QDir::tempPath(), m_dir.path(), QFileInfo(m_dir.path()).ownerId());
}

PrivateTempFolder::~PrivateTempFolder()
{
    if (m_dir.isValid())
        keepFolderWhenEnded();
}

} // namespace brantel
