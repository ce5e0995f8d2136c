#pragma once
// A file held open by Qt.

#include "platform/file_rest.h"

#include <QFile>

namespace brantel {

struct FileRest::Handle {
    QFile file;
};

// Reads up to `count` bytes at `position`: how many were read, or -1 and why in `failure`.
inline qint64 readAt(FileRest::Handle& handle, qint64 position, char* into, qint64 count,
                     QString& failure)
{
    QFile& file = handle.file;
    const qint64 n = file.seek(position) ? file.read(into, count) : -1;
    if (n < 0)
        failure = file.errorString();
    return n;
}

} // namespace brantel
