#include "platform/folder_owner.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brantel {

namespace {

// Made once the folder is locked: a folder without it is still being made.
const QString kMarkName = QStringLiteral("/owner");

int openFolder(const QString& folder)
{
    return ::open(QFile::encodeName(folder).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

// A lock on the folder itself, which the system lets go when the process ends, however it
// ends: no process ids to be reused, and nothing written.
struct FolderOwner::Mark {
    int fd;
};

FolderOwner::FolderOwner(const QString& folder) : m_mark(new Mark{openFolder(folder)})
{
    if (m_mark->fd >= 0 && ::flock(m_mark->fd, LOCK_EX | LOCK_NB) == 0)
        QFile(folder + kMarkName).open(QIODevice::WriteOnly);
}

FolderOwner::~FolderOwner()
{
    if (m_mark->fd >= 0)
        ::close(m_mark->fd);
}

bool FolderOwner::hasEnded(const QString& folder)
{
    if (!QFile::exists(folder + kMarkName))
        return false;
    const int fd = openFolder(folder);
    if (fd < 0)
        return false;
    const bool ended = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return ended;
}

} // namespace brantel
