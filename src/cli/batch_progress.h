#pragma once
// The conversion's one progress line: files and bytes done of the whole run, and the
// rate at which the pictures are converted.

#include "console.h"

#include <QElapsedTimer>

#include <cstdint>

namespace brantel::cli {

class BatchProgress {
public:
    BatchProgress(Console& console, qsizetype fileCount, std::int64_t totalBytes);

    // Counts a file of `bytes` as done and redraws the line, at most ten times a second
    // and always for the last file.
    void fileDone(std::int64_t bytes);

private:
    Console& m_console;
    qsizetype m_fileCount;
    std::int64_t m_totalBytes;
    qsizetype m_filesDone = 0;
    std::int64_t m_bytesDone = 0;
    QElapsedTimer m_clock;
    qint64 m_lastDrawn = -1;
};

} // namespace brantel::cli
