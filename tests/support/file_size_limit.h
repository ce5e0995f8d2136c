#pragma once
// A full disk for the tests, whatever their privileges: the system's limit on the size of
// a file this process writes. A write past it fails with "File too large" instead of
// stopping the process.

#include <QtGlobal>

#include <sys/resource.h>

namespace brantel::testing {

// Sets the limit for this process and the programs it starts from now on.
void limitFileSize(qint64 bytes);

// The limit for one scope of a test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
};

} // namespace brantel::testing
