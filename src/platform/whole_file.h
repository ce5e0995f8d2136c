#pragma once
// Reading a file in one go and replacing a file whole or not at all.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace brantel {

struct FileReadResult {
    bool ok = false;
    QByteArray bytes;
    QString reason; // why it failed, in the system's words
};

struct FileWriteResult {
    bool ok = false;
    QString path;
    QString reason;
};

// Reads the whole file with one read; a file larger than maxBytes is refused
// unread, so nothing is allocated beyond what a valid file can need.
FileReadResult readWholeFile(const QString& path, qint64 maxBytes);
// Reads at most the first `count` bytes, however long the file is.
FileReadResult readFileStart(const QString& path, qint64 count);

// Writes into a new file beside `path` and renames it over `path`: a failure at any
// point leaves an existing file as it was.
FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes);

} // namespace brantel
