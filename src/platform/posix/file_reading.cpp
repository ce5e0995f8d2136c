/*
 * Opens regular files and fills two caller-sized buffers from them with scattered reads. The
 * opener checks the descriptor it already holds, so the kind and size it reports belong to the
 * very file read later. Reading moves the descriptor's own offset, so a second call goes on where
 * the first stopped.
 */
#include "platform/file_reading.h"

#include "file_handle.h"
#include "platform/system_reason.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>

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
        // With a head of 100 bytes, a first read of 150 leaves the head out of the next call and
        // starts the body at 50.
        const qint64 bodyDone = std::max<qint64>(done - head.size(), 0);
        parts[count++] = {body.data() + bodyDone, size_t(body.size() - bodyDone)};
        const ssize_t n = ::readv(fd, parts, count);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file: one that shrank after its size was taken gives a short
        // count, not an error.
        if (n <= 0)
            return n < 0 ? -1 : done;
        done += n;
    }
    return done;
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
    // From here the handle owns the descriptor, so the early returns below close it.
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

} // namespace brantel
