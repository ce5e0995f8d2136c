#include "nameless_file.h"

#include "piece_writing.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace brantel {

namespace {

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
}

// Links a nameless file in under `name`. The file itself is named by its descriptor where
// the system allows it (Linux 6.10 on, or with the privilege), else through /proc, whose
// look-up costs more; the first refusal decides for the rest of the run.
bool linkNameless(int fd, const QByteArray& name)
{
    static std::atomic<bool> byDescriptor{true};
    if (byDescriptor) {
        if (::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != ENOENT && errno != EPERM)
            return false;
        byDescriptor = false;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

// Gives a nameless new file the target's name: linked in, which needs no rename. Should a
// file of that name have appeared meanwhile, it is replaced by a rename from a name beside
// it, which exists only between the two calls.
int nameFile(int fd, const WriteTarget& target)
{
    const auto linkTo = [fd](const QByteArray& name) { return linkNameless(fd, name); };
    if (linkTo(target.path))
        return 0;
    if (errno != EEXIST)
        return errno;
    SiblingTemp temp;
    if (!makeSiblingTemp(target.path, temp, linkTo))
        return errno;
    if (::rename(temp.name.constData(), target.path.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(temp.name.constData());
    return error;
}

} // namespace

std::optional<FileWriteResult> writeNameless(const WriteTarget& target, PieceSource& source,
                                             const WriteProgress& progress)
{
    const int fd =
        ::open(folderOf(target.path).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR))
        return std::nullopt;
    int error = fd < 0 ? errno : 0;
    if (error == 0)
        error = writeAll(fd, source, progress);
    if (error == 0)
        error = nameFile(fd, target);
    if (fd >= 0 && ::close(fd) != 0 && error == 0)
        error = errno;
    return writeResult(error, source);
}

} // namespace brantel
