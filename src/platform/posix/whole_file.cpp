#include "platform/whole_file.h"

#include "file_handle.h"
#include "platform/file_reading.h"
#include "platform/system_reason.h"
#include "write_in_flight.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace brantel {

namespace {

// Fills the head, then the body, until both are full or the file ends; returns the
// number of bytes read, or -1.
qint64 readVectors(int fd, QByteArray& head, QByteArray& body)
{
    const qint64 total = head.size() + body.size();
    qint64 done = 0;
    while (done < total) {
        iovec parts[2];
        int count = 0;
        if (done < head.size())
            parts[count++] = {head.data() + done, size_t(head.size() - done)};
        const qint64 bodyDone = std::max<qint64>(done - head.size(), 0);
        parts[count++] = {body.data() + bodyDone, size_t(body.size() - bodyDone)};
        const ssize_t n = ::readv(fd, parts, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? -1 : done;
        done += n;
    }
    return done;
}

// Writes the pieces in order, at most kWriteStep bytes (and as many pieces as one call
// takes) at a time, and tells `progress` after each call what went out.
bool writeFully(int fd, std::span<const QByteArrayView> pieces, const WriteProgress& progress)
{
    std::vector<iovec> batch;
    batch.reserve(std::min(pieces.size(), size_t(IOV_MAX)));
    size_t next = 0;
    qsizetype doneInNext = 0;
    while (next < pieces.size()) {
        batch.clear();
        qint64 batchBytes = 0;
        for (size_t i = next;
             i < pieces.size() && batch.size() < size_t(IOV_MAX) && batchBytes < kWriteStep; ++i) {
            const qsizetype skip = i == next ? doneInNext : 0;
            const qint64 length =
                std::min<qint64>(pieces[i].size() - skip, kWriteStep - batchBytes);
            batch.push_back({const_cast<char*>(pieces[i].data()) + skip, size_t(length)});
            batchBytes += length;
        }
        ssize_t written = ::writev(fd, batch.data(), int(batch.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (progress)
            progress(written);
        // Step past what was written, which may end inside a piece.
        while (next < pieces.size() && written >= pieces[next].size() - doneInNext) {
            written -= pieces[next].size() - doneInNext;
            doneInNext = 0;
            ++next;
        }
        doneInNext += written;
    }
    return true;
}

// Writes what the source hands over: 0, an errno value, or kSourceFailed.
constexpr int kSourceFailed = -1;
int writeAll(int fd, PieceSource& source, const WriteProgress& progress)
{
    for (auto batch = source.next(); !batch.empty(); batch = source.next()) {
        if (!writeFully(fd, batch, progress))
            return errno;
    }
    return source.failure().isEmpty() ? 0 : kSourceFailed;
}

QString reasonOf(int error, const PieceSource& source)
{
    return error == kSourceFailed ? source.failure() : systemReason(error);
}

// A hidden name beside the target, unique within the run; O_EXCL catches the rest.
QByteArray siblingTempName(const QByteArray& path)
{
    static std::atomic<unsigned> counter{0};
    static const QByteArray process = QByteArray::number(::getpid());
    // Cut so that the name fits wherever the target's own name does.
    constexpr qsizetype kNameKept = 128;
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + '.' + path.mid(slash + 1, kNameKept) + '.' + process + '-' +
           QByteArray::number(counter++) + '~';
}

} // namespace

std::unique_ptr<FileRest::Handle> openForReading(const QString& path, qint64& size,
                                                 FileReadResult& failure)
{
    // Non-blocking, so that a named pipe posing as a picture cannot hang the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure.notAFile = errno == ENOENT || errno == ENOTDIR;
        failure.reason = systemReason(errno);
        return nullptr;
    }
    auto file = std::make_unique<FileRest::Handle>(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        failure.reason = systemReason(errno);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        failure.notAFile = true;
        failure.reason = systemReason(EISDIR);
        return nullptr;
    }
    size = info.st_size;
    return file;
}

qint64 readFully(FileRest::Handle& file, QByteArray& head, QByteArray& body, QString& failure)
{
    const qint64 got = readVectors(file.fd, head, body);
    if (got < 0)
        failure = systemReason(errno);
    return got;
}

namespace {

constexpr int kMostLinksFollowed = 40; // as many as the system follows in a path

// The file a write replaces, and what it was when looked at.
struct WriteTarget {
    QByteArray path;
    bool exists = false;
    struct stat info {};
};

// Follows every symbolic link the path's last part leads through, so that writing through
// a link replaces the file it points to and leaves the link in place. A link that points
// nowhere names the file it would point to; a loop fails with ELOOP.
std::optional<WriteTarget> findTarget(QByteArray path)
{
    WriteTarget target;
    for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
        if (::lstat(path.constData(), &target.info) != 0) {
            if (errno != ENOENT)
                return std::nullopt;
            target.path = std::move(path);
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.path = std::move(path);
            target.exists = true;
            return target;
        }
        QByteArray link(qsizetype(target.info.st_size) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (length < 0)
            return std::nullopt;
        if (length >= link.size()) // the link changed meanwhile: look again
            continue;
        link.truncate(length);
        const qsizetype slash = path.lastIndexOf('/');
        path = link.startsWith('/') || slash < 0 ? link : path.left(slash + 1) + link;
    }
    errno = ELOOP;
    return std::nullopt;
}

// Gives the new file the owner, group and permission bits of the one it replaces: the
// owner and group only where the process may set them (changing them is not the point of
// writing the file), then the permissions, since a change of owner clears set-id bits.
// The new file is asked what it got (a set-group-id folder or a default access list decide
// that, not the process alone), and only what differs is changed.
int takeOverAttributes(int fd, const WriteTarget& target)
{
    if (!target.exists)
        return 0;
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return errno;
    const struct stat& old = target.info;
    const bool ownerChanges = old.st_uid != now.st_uid || old.st_gid != now.st_gid;
    if (ownerChanges && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    const mode_t mode = old.st_mode & 07777;
    if (!ownerChanges && mode == (now.st_mode & 07777))
        return 0;
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

// The name is known to the signal handler from before the file exists until `inFlight` ends.
int openSiblingTemp(const QByteArray& target, QByteArray& tempName,
                    std::optional<WriteInFlight>& inFlight)
{
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tempName = siblingTempName(target);
        inFlight.emplace(tempName);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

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
    QByteArray tempName;
    std::optional<WriteInFlight> inFlight;
    for (int attempt = 0; attempt < 8; ++attempt) {
        tempName = siblingTempName(target.path);
        inFlight.emplace(tempName);
        if (linkTo(tempName))
            break;
        if (errno != EEXIST || attempt == 7)
            return errno;
    }
    if (::rename(tempName.constData(), target.path.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(tempName.constData());
    return error;
}

// A new file is written nameless in its folder and named once complete, so that a crash
// while writing leaves nothing behind. Nothing when the file system cannot make nameless
// files.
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
    return FileWriteResult{error == 0, {}, error == 0 ? QString() : reasonOf(error, source)};
}

// An existing file, or any file where files cannot be nameless (some removable and network
// file systems): a file beside the target, renamed over it. A crash while writing leaves
// that hidden file behind (a signal that ends the run does not), and the target as it was. (A
// nameless file linked in beside the target and renamed costs a third more on a batch that replaces
// its bitmaps.)
FileWriteResult writeBeside(const WriteTarget& target, PieceSource& source,
                            const WriteProgress& progress)
{
    FileWriteResult result;
    QByteArray tempName;
    std::optional<WriteInFlight> inFlight;
    const int fd = openSiblingTemp(target.path, tempName, inFlight);
    if (fd < 0) {
        result.reason = systemReason(errno);
        return result;
    }
    int error = takeOverAttributes(fd, target);
    if (error == 0)
        error = writeAll(fd, source, progress);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(tempName.constData(), target.path.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempName.constData());
        result.reason = reasonOf(error, source);
        return result;
    }
    result.ok = true;
    return result;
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
