#pragma once
// Reading a file in one go and replacing a file whole or not at all.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <span>

namespace brantel {

struct FileReadResult {
    bool ok = false;
    QByteArray head;       // the first bytes, when asked for separately
    QByteArray bytes;      // all that follows them
    QString reason;        // why it failed, in the system's words
    bool notAFile = false; // nothing there, or a folder or device rather than a file
};

struct FileWriteResult {
    bool ok = false;
    QString path;
    QString reason;
};

// Told the number of bytes that have just gone out, after each step of a write.
using WriteProgress = std::function<void(qint64 bytesWritten)>;

// The size of one step of a write: large enough to cost nothing, small enough that a
// progress bar moves while a large file goes out.
constexpr qint64 kWriteStep = 1 << 20;

// Reads the whole file with one read; a file larger than maxBytes is refused
// unread, so nothing is allocated beyond what a valid file can need. The first
// headSize bytes go to `head`, the rest to `bytes`, so that a format whose body follows
// a fixed header gets its body in a buffer of its own without copying.
FileReadResult readWholeFile(const QString& path, qint64 maxBytes, qsizetype headSize = 0);
// Reads at most the first `count` bytes, however long the file is.
FileReadResult readFileStart(const QString& path, qint64 count);

// Writes into a new file beside `path` and renames it over `path`: a failure at any
// point leaves an existing file as it was. A replaced file keeps its permissions (and
// its owner and group where the process may set them); when `path` is a symbolic link,
// the file it points to is replaced and the link stays.
FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes);
// The same for a file given as pieces, written in order in steps of about kWriteStep.
FileWriteResult writeWholeFile(const QString& path, std::span<const QByteArrayView> pieces,
                               const WriteProgress& progress = {});

} // namespace brantel
