/*
 * Serves reads from a window of an open file, with offsets counted from the window's start, and
 * closes the descriptor when destroyed.
 */
#include "file_rest.h"

#include "system_reason.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace brantel {

FileRest::FileRest(int fd, qint64 start, qint64 size) : m_fd(fd), m_start(start), m_size(size) {}

FileRest::~FileRest()
{
    ::close(m_fd);
}

void FileRest::truncate(qint64 size)
{
    // The rest can only shrink: a larger size leaves it as it is, a negative one empties it.
    m_size = std::clamp<qint64>(size, 0, m_size);
}

bool FileRest::read(qint64 offset, char* into, qint64 count)
{
    if (offset < 0 || count < 0 || offset + count > m_size) {
        m_failure = systemReason(EINVAL);
        return false;
    }
    while (count > 0) {
        // pread may return fewer bytes than asked, hence the loop. With a start of 100 and an
        // offset of 20, reading begins at byte 120 of the file.
        const ssize_t n = ::pread(m_fd, into, size_t(count), off_t(m_start + offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_failure = systemReason(errno);
            return false;
        }
        if (n == 0) {
            m_failure = QCoreApplication::translate(
                "FileRest", "the file has become shorter since it was opened");
            return false;
        }
        into += n;
        offset += n;
        count -= n;
    }
    return true;
}

} // namespace brantel
