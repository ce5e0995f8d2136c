#pragma once
// Reading a file in one go and replacing a file whole or not at all.

#include "file_rest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <span>

namespace brantel {

struct FileReadResult {
    bool ok = false;
    QByteArray head;                // the first bytes, when asked for separately
    QByteArray bytes;               // all that follows them, unless it was left in the file:
    std::shared_ptr<FileRest> rest; // then what follows them, still to be read
    QString reason;                 // why it failed, in the system's words
    bool notAFile = false;          // nothing there, or a folder or device rather than a file
};

struct FileWriteResult {
    bool ok = false;
    QString path;
    QString reason;
};

// Hands over a file's contents in order, a batch of pieces at a time, for a file that is
// made while it is written.
class PieceSource {
public:
    virtual ~PieceSource() = default;
    // The next pieces, valid until the next call; none once the file is complete, or when
    // the pieces could not be made, and then `failure` says why.
    virtual std::span<const QByteArrayView> next() = 0;
    virtual QString failure() const = 0;
};

// What the caller knows of the file a write would replace. A caller that has just seen the
// folder without that name says so and is spared a look-up; should the name have appeared
// meanwhile, what it names is replaced by the new file like an existing file, but neither
// followed, when a link, nor its permissions kept.
enum class TargetKnown { Unknown, Absent };

// Told the number of bytes that have just gone out, after each step of a write.
using WriteProgress = std::function<void(qint64 bytesWritten)>;

// The size of one step of a write: large enough to cost nothing, small enough that a
// progress bar moves while a large file goes out.
constexpr qint64 kWriteStep = 1 << 20;

// Reads the whole file with one read; a file larger than maxBytes is refused
// unread, so nothing is allocated beyond what a valid file can need. The first
// headSize bytes go to `head`, the rest to `bytes`, so that a format whose body follows
// a fixed header gets its body in a buffer of its own without copying. A body of more than
// `bodyReadUpTo` bytes is left in the file, in `rest`, for a caller that reads it as it
// goes.
FileReadResult readWholeFile(const QString& path, qint64 maxBytes, qsizetype headSize = 0,
                             qint64 bodyReadUpTo = std::numeric_limits<qint64>::max());
// Reads at most the first `count` bytes, however long the file is.
FileReadResult readFileStart(const QString& path, qint64 count);

// Writes into a new file beside `path` and renames it over `path`: a failure at any
// point leaves an existing file as it was. A replaced file keeps its permissions (and
// its owner and group where the process may set them); when `path` is a symbolic link,
// the file it points to is replaced and the link stays.
FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes);
// The same for a file given as pieces, written in order in steps of about kWriteStep.
FileWriteResult writeWholeFile(const QString& path, std::span<const QByteArrayView> pieces,
                               const WriteProgress& progress = {},
                               TargetKnown known = TargetKnown::Unknown);
// The same for a file whose pieces are made as it is written; when the source fails, so
// does the write, in the source's words.
FileWriteResult writeWholeFile(const QString& path, PieceSource& source,
                               const WriteProgress& progress = {},
                               TargetKnown known = TargetKnown::Unknown);

} // namespace brantel
