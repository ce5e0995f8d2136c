#pragma once
// The part of a file left unread when it was opened, with the file held open so that the
// bytes can be read where and when they are needed.

#include <QString>

#include <memory>

namespace brantel {

class FileRest {
public:
    // The open file, as the system's own calls hold it.
    struct Handle;

    // Takes over `file`; the rest is the `size` bytes from `start`, as the file was then.
    FileRest(std::unique_ptr<Handle> file, qint64 start, qint64 size);
    ~FileRest();
    FileRest(const FileRest&) = delete;
    FileRest& operator=(const FileRest&) = delete;

    qint64 size() const { return m_size; }
    // Only the first `size` bytes remain part of the rest.
    void truncate(qint64 size);

    // Reads `count` bytes from `offset` of the rest. False when they could not all be read,
    // and then `failure` says why: the system's words, or that the file has become shorter
    // since it was opened.
    bool read(qint64 offset, char* into, qint64 count);
    const QString& failure() const { return m_failure; }

private:
    std::unique_ptr<Handle> m_file;
    qint64 m_start;
    qint64 m_size;
    QString m_failure;
};

} // namespace brantel
