/*
 * Adds each finished file to running totals and rewrites one status line from them. The rate is an
 * average over the time since construction, when the clock starts.
 */
#include "batch_progress.h"

#include "translated_text.h"

#include <algorithm>

namespace brantel::cli {

namespace {

constexpr qint64 kRedrawMilliseconds = 100;

QString megabytes(std::int64_t bytes)
{
    return QString::number(double(bytes) / 1e6, 'f', 1);
}

} // namespace

BatchProgress::BatchProgress(Console& console, qsizetype fileCount, std::int64_t totalBytes)
    : m_console(console), m_fileCount(fileCount), m_totalBytes(totalBytes)
{
    m_clock.start();
}

void BatchProgress::fileDone(std::int64_t bytes)
{
    ++m_filesDone;
    m_bytesDone += bytes;
    const qint64 now = m_clock.elapsed();
    // The starting -1 lets the first file draw at once. After a line drawn at 100 ms, a file done
    // at 150 ms is only counted.
    if (m_filesDone < m_fileCount && m_lastDrawn >= 0 && now - m_lastDrawn < kRedrawMilliseconds)
        return;
    m_lastDrawn = now;
    const double seconds = std::max<qint64>(now, 1) / 1000.0;
    m_console.status(tr("%1/%2 files, %3/%4 MB, %5 MB/s")
                         .arg(m_filesDone)
                         .arg(m_fileCount)
                         .arg(megabytes(m_bytesDone), megabytes(m_totalBytes),
                              megabytes(std::int64_t(double(m_bytesDone) / seconds))));
}

} // namespace brantel::cli
