/*
 * Opens an ordinary file through QFile and fills two buffers from it in turn. openForReading
 * leaves the handle at the start of the file, and readFully goes on from wherever the handle
 * stands, so the bytes of the body directly follow those of the head.
 */
#include "platform/file_reading.h"

#include "file_handle.h"
#include "platform/system_reason.h"

#include <QFileInfo>

#include <cerrno>

namespace brantel {

std::unique_ptr<FileRest::Handle> openForReading(const QString& path, qint64& size,
                                                 FileReadResult& failure)
{
    // Asked first, so that a named pipe posing as a picture cannot hang the open.
    const QFileInfo info(path);
    if (!info.isFile()) {
        failure.notAFile = true;
        failure.reason = systemReason(info.exists() ? EISDIR : ENOENT);
        return nullptr;
    }
    auto file = std::make_unique<FileRest::Handle>();
    file->file.setFileName(path);
    // Unbuffered, so that reads go straight into the caller's memory without a copy in QFile's own
    // buffer.
    if (!file->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        failure.reason = file->file.errorString();
        return nullptr;
    }
    size = file->file.size();
    return file;
}

qint64 readFully(FileRest::Handle& handle, QByteArray& head, QByteArray& body, QString& failure)
{
    qint64 done = 0;
    for (QByteArray* part : {&head, &body}) {
        qint64 partDone = 0;
        while (partDone < part->size()) {
            const qint64 n = handle.file.read(part->data() + partDone, part->size() - partDone);
            if (n < 0) {
                failure = handle.file.errorString();
                return -1;
            }
            // The end of the file is no failure. With a head of 16 bytes and a body of 100, a file
            // of 40 bytes fills the head, puts 24 in the body and returns 40; the arrays keep
            // their sizes, so the caller must go by the count.
            if (n == 0)
                return done + partDone;
            partDone += n;
        }
        done += partDone;
    }
    return done;
}

} // namespace brantel
