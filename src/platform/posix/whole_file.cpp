#include "platform/whole_file.h"

#include "nameless_file.h"
#include "piece_writing.h"
#include "platform/system_reason.h"
#include "write_target.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace brantel {

namespace {

// An existing file, or any file where files cannot be nameless (some removable and network
// file systems): a file beside the target, renamed over it. A crash while writing leaves
// that hidden file behind (a signal that ends the run does not), and the target as it was.
// (A nameless file linked in beside the target and renamed costs a third more on a batch
// that replaces its bitmaps.)
FileWriteResult writeBeside(const WriteTarget& target, PieceSource& source,
                            const WriteProgress& progress)
{
    int fd = -1;
    SiblingTemp temp;
    const bool made = makeSiblingTemp(target.path, temp, [&fd](const QByteArray& name) {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd >= 0;
    });
    if (!made)
        return writeResult(errno, source);
    int error = takeOverAttributes(fd, target);
    if (error == 0)
        error = writeAll(fd, source, progress);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.name.constData(), target.path.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temp.name.constData());
    return writeResult(error, source);
}

} // namespace

// No fsync: a rename over the old file keeps either the old or the new contents, and
// a sync per file would make a batch of thousands of pictures crawl.
FileWriteResult writeWholeFile(const QString& path, PieceSource& source,
                               const WriteProgress& progress, TargetKnown known)
{
    const std::optional<WriteTarget> target = known == TargetKnown::Absent
                                                  ? WriteTarget{QFile::encodeName(path)}
                                                  : findTarget(QFile::encodeName(path));
    if (!target)
        return {false, path, systemReason(errno)};
    // A device, pipe or socket of that name is no file to replace with a copy: renaming
    // over it would take it away (as root, a system device).
    if (target->exists && !S_ISREG(target->info.st_mode) && !S_ISDIR(target->info.st_mode))
        return {false, path, QCoreApplication::translate("files", "it is not an ordinary file")};
    std::optional<FileWriteResult> result;
    if (!target->exists)
        result = writeNameless(*target, source, progress);
    if (!result)
        result = writeBeside(*target, source, progress);
    result->path = path;
    return *result;
}

} // namespace brantel
