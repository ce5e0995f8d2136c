#include "platform/folder_owner.h"

#include <QFile>
#include <QLockFile>

namespace brantel {

namespace {

const QString kMarkName = QStringLiteral("/owner.lock");

// A lock whose process is gone is taken over; never stale by age: a run may last for days.
bool lock(QLockFile& file)
{
    file.setStaleLockTime(0);
    return file.tryLock(0);
}

} // namespace

// Qt's lock file, which names the process that holds it.
struct FolderOwner::Mark {
    explicit Mark(const QString& folder) : file(folder + kMarkName) {}
    QLockFile file;
};

FolderOwner::FolderOwner(const QString& folder) : m_mark(std::make_unique<Mark>(folder))
{
    lock(m_mark->file);
}

FolderOwner::~FolderOwner() = default;

bool FolderOwner::hasEnded(const QString& folder)
{
    if (!QFile::exists(folder + kMarkName))
        return false;
    QLockFile left(folder + kMarkName);
    if (!lock(left))
        return false;
    left.unlock();
    return true;
}

} // namespace brantel
