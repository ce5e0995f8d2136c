#pragma once
// The conversion's one progress line: files done of the total and the rate at which
// bitmap bytes are written.

#include "console.h"
#include "engine/host.h"

#include <QElapsedTimer>

#include <cstdint>

namespace brantel::cli {

class BatchProgress : public ProgressSink {
public:
    BatchProgress(Console& console, qsizetype fileCount);

    void setProgressTotal(std::int32_t) override {}
    void incOpenProgress(std::int16_t) override {}
    void incProgress(std::int16_t bytesWritten) override { m_bytesWritten += bytesWritten; }

    // Redraws the line, at most ten times a second and always for the last file.
    void fileDone();

private:
    Console& m_console;
    qsizetype m_fileCount;
    qsizetype m_filesDone = 0;
    std::int64_t m_bytesWritten = 0;
    QElapsedTimer m_clock;
    qint64 m_lastDrawn = -1;
};

} // namespace brantel::cli
