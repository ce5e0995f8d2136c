#include "whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <climits>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace brantel {

namespace {

QString tooLargeReason()
{
    return QCoreApplication::translate("WholeFile", "the file is too large");
}

#ifdef Q_OS_UNIX

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A large buffer fills thousands of fresh pages as it is read into; where the system
// offers huge pages on request, they save most of those page faults.
void preferHugePages(QByteArray& buffer)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t hugePage = 2 << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t begin = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end = (start + std::uintptr_t(buffer.size())) & ~(hugePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(buffer);
#endif
}

// Fills the head, then the body, until both are full or the file ends; returns the
// number of bytes read, or -1.
qint64 readFully(int fd, QByteArray& head, QByteArray& body)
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

// Writes the pieces in order, as many at a time as one call takes.
bool writeFully(int fd, std::span<const QByteArrayView> pieces)
{
    std::vector<iovec> batch;
    size_t next = 0;
    qsizetype doneInNext = 0;
    while (next < pieces.size()) {
        batch.clear();
        for (size_t i = next; i < pieces.size() && batch.size() < size_t(IOV_MAX); ++i) {
            const qsizetype skip = i == next ? doneInNext : 0;
            batch.push_back(
                {const_cast<char*>(pieces[i].data()) + skip, size_t(pieces[i].size() - skip)});
        }
        ssize_t written = ::writev(fd, batch.data(), int(batch.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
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

// A hidden name beside the target, unique within the run; O_EXCL catches the rest.
QByteArray siblingTempName(const QByteArray& path)
{
    static std::atomic<unsigned> counter{0};
    static const QByteArray process = QByteArray::number(::getpid());
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + '.' + path.mid(slash + 1) + '.' + process + '-' +
           QByteArray::number(counter++) + '~';
}

#endif

} // namespace

#ifdef Q_OS_UNIX

namespace {

enum class Oversize { Refuse, ReadStart };

FileReadResult readFile(const QString& path, qint64 limit, Oversize oversize, qsizetype headSize)
{
    FileReadResult result;
    // Non-blocking, so that a named pipe posing as a picture cannot hang the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.notAFile = errno == ENOENT || errno == ENOTDIR;
        result.reason = systemReason(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.reason = systemReason(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.notAFile = true;
        result.reason = systemReason(EISDIR);
    } else if (info.st_size > limit && oversize == Oversize::Refuse) {
        result.reason = tooLargeReason();
    } else {
        const qint64 size = std::min<qint64>(info.st_size, limit);
        // Sized exactly: a growing resize would reserve up to twice as much.
        result.head = QByteArray(qsizetype(std::min<qint64>(size, headSize)), Qt::Uninitialized);
        result.bytes = QByteArray(qsizetype(size - result.head.size()), Qt::Uninitialized);
        preferHugePages(result.bytes);
        const qint64 got = readFully(fd, result.head, result.bytes);
        if (got < 0) {
            result = {false, {}, {}, systemReason(errno)};
        } else { // the file may have shrunk meanwhile
            result.head.truncate(qsizetype(std::min<qint64>(got, result.head.size())));
            result.bytes.truncate(qsizetype(got - result.head.size()));
            result.ok = true;
        }
    }
    ::close(fd);
    return result;
}

} // namespace

// No fsync: a rename over the old file keeps either the old or the new contents, and
// a sync per file would make a batch of thousands of pictures crawl.
FileWriteResult writeWholeFile(const QString& path, std::span<const QByteArrayView> pieces)
{
    FileWriteResult result{false, path, {}};
    const QByteArray target = QFile::encodeName(path);
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tempName = siblingTempName(target);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        result.reason = systemReason(errno);
        return result;
    }
    const bool written = writeFully(fd, pieces);
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(tempName.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempName.constData());
        result.reason = systemReason(error);
        return result;
    }
    result.ok = true;
    return result;
}

#else

namespace {

enum class Oversize { Refuse, ReadStart };

FileReadResult readFile(const QString& path, qint64 limit, Oversize oversize, qsizetype headSize)
{
    FileReadResult result;
    if (!QFileInfo(path).isFile()) {
        result.notAFile = true;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    if (file.size() > limit && oversize == Oversize::Refuse) {
        result.reason = tooLargeReason();
        return result;
    }
    result.head = file.read(headSize);
    result.bytes = file.read(limit - result.head.size());
    result.ok = file.error() == QFile::NoError;
    if (!result.ok)
        result.reason = file.errorString();
    return result;
}

} // namespace

FileWriteResult writeWholeFile(const QString& path, std::span<const QByteArrayView> pieces)
{
    FileWriteResult result{false, path, {}};
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    bool written = file.open(QIODevice::WriteOnly);
    for (const QByteArrayView piece : pieces)
        written = written && file.write(piece.data(), piece.size()) == piece.size();
    if (written && file.commit())
        result.ok = true;
    else
        result.reason = file.errorString();
    return result;
}

#endif

FileReadResult readWholeFile(const QString& path, qint64 maxBytes, qsizetype headSize)
{
    return readFile(path, maxBytes, Oversize::Refuse, headSize);
}

FileReadResult readFileStart(const QString& path, qint64 count)
{
    return readFile(path, count, Oversize::ReadStart, 0);
}

FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes)
{
    return writeWholeFile(path, std::span<const QByteArrayView>(&bytes, 1));
}

} // namespace brantel
