#include "batch_progress.h"

#include <QCoreApplication>

#include <algorithm>

namespace brantel::cli {

namespace {

constexpr qint64 kRedrawMilliseconds = 100;

} // namespace

BatchProgress::BatchProgress(Console& console, qsizetype fileCount)
    : m_console(console), m_fileCount(fileCount)
{
    m_clock.start();
}

void BatchProgress::fileDone()
{
    ++m_filesDone;
    const qint64 now = m_clock.elapsed();
    if (m_filesDone < m_fileCount && m_lastDrawn >= 0 && now - m_lastDrawn < kRedrawMilliseconds)
        return;
    m_lastDrawn = now;
    const double seconds = std::max<qint64>(now, 1) / 1000.0;
    m_console.status(QCoreApplication::translate("BatchProgress", "%1/%2 files, %3 MB/s")
                         .arg(m_filesDone)
                         .arg(m_fileCount)
                         .arg(double(m_bytesWritten) / 1e6 / seconds, 0, 'f', 1));
}

} // namespace brantel::cli
