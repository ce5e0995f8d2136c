/*
 * Makes writes fail on purpose, through a lowered file size limit or a folder at the target path.
 * prepare goes before during, so that its own file is written with no limit in place.
 */
#include "file_size_limit.h"

#include "picture_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <csignal>
#include <optional>

namespace brantel::testing {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_before);
    // Copying the old limits keeps the hard one, so the destructor may raise the soft one again.
    rlimit limit = m_before;
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_before);
}

QString WriteFault::prepare(const QString& target) const
{
    const QString kept = diskFull ? target : target + QStringLiteral("/kept.txt");
    QDir().mkpath(QFileInfo(kept).path());
    writeFile(kept, "there before");
    return kept;
}

void WriteFault::during(qint64 limit, const std::function<void()>& write) const
{
    // Stays empty for the folder fault; otherwise the limit ends when this function returns.
    std::optional<FileSizeLimit> full;
    if (diskFull)
        full.emplace(limit);
    write();
}

void addWriteFaultRows()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("disk full") << true;
    QTest::newRow("a folder in the way") << false;
}

} // namespace brantel::testing
