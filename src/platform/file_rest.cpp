/*
 * Reads from the unread tail of an open file, turning offsets within the tail into file positions.
 */
#include "file_rest.h"

#include "file_handle.h"
#include "system_reason.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>

namespace brantel {

FileRest::FileRest(std::unique_ptr<Handle> file, qint64 start, qint64 size)
    : m_file(std::move(file)), m_start(start), m_size(size)
{}

FileRest::~FileRest() = default;

void FileRest::truncate(qint64 size)
{
    // Can only shrink the rest: a larger size changes nothing, a negative one gives 0.
    m_size = std::clamp<qint64>(size, 0, m_size);
}

bool FileRest::read(qint64 offset, char* into, qint64 count)
{
    if (offset < 0 || count < 0 || offset + count > m_size) {
        m_failure = systemReason(EINVAL);
        return false;
    }
    // A read may bring less than asked. With m_start 100, 50 bytes from offset 20 are asked at
    // 120; if 30 come, the next round asks for 20 at 150.
    while (count > 0) {
        const qint64 n = readAt(*m_file, m_start + offset, into, count, m_failure);
        if (n < 0)
            return false;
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
