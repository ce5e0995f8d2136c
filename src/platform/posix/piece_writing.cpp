#include "piece_writing.h"

#include "platform/system_reason.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <vector>

#include <sys/uio.h>
#include <unistd.h>

namespace brantel {

namespace {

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

int writeAll(int fd, PieceSource& source, const WriteProgress& progress)
{
    for (auto batch = source.next(); !batch.empty(); batch = source.next()) {
        if (!writeFully(fd, batch, progress))
            return errno;
    }
    return source.failure().isEmpty() ? 0 : kSourceFailed;
}

FileWriteResult writeResult(int error, const PieceSource& source)
{
    if (error == 0)
        return {true, {}, {}};
    return {false, {}, error == kSourceFailed ? source.failure() : systemReason(error)};
}

bool makeSiblingTemp(const QByteArray& target, SiblingTemp& temp,
                     const std::function<bool(const QByteArray& name)>& make)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp.name = siblingTempName(target);
        temp.inFlight.emplace(temp.name);
        if (make(temp.name))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace brantel
