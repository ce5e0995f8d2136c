#pragma once
// A full disk for the tests, whatever their privileges: the system's limit on the size of
// a file this process writes. A write past it fails with "File too large" instead of
// stopping the process.

#include <QString>
#include <QtGlobal>

#include <functional>

#include <sys/resource.h>

namespace brantel::testing {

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

// How a test makes a write fail: a full disk, with an earlier file at the target that must
// stay, or a folder standing where the file goes.
struct WriteFault {
    bool diskFull = false;

    // Leaves "there before" where the target's earlier contents are kept (the target itself,
    // or a file in the folder in the way) and returns that path.
    QString prepare(const QString& target) const;
    // Runs `write` with no room for a file of `limit` bytes or more when the disk is full.
    void during(qint64 limit, const std::function<void()>& write) const;
};

// The two faults as the rows of a QtTest table, in a column "diskFull".
void addWriteFaultRows();

} // namespace brantel::testing
