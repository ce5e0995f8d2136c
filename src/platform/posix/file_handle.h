#pragma once
// A file held open by its descriptor.

#include "platform/file_rest.h"
#include "platform/system_reason.h"

#include <cerrno>

#include <unistd.h>

namespace brantel {

struct FileRest::Handle {
    explicit Handle(int descriptor) : fd(descriptor) {}
    ~Handle() { ::close(fd); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    int fd;
};

// Reads up to `count` bytes at `position`: how many were read, or -1 and why in `failure`.
inline qint64 readAt(FileRest::Handle& file, qint64 position, char* into, qint64 count,
                     QString& failure)
{
    ssize_t n;
    do
        n = ::pread(file.fd, into, size_t(count), off_t(position));
    while (n < 0 && errno == EINTR);
    if (n < 0)
        failure = systemReason(errno);
    return n;
}

} // namespace brantel
