/*
 * Starts the command-line program as a child process in a temporary folder and collects its exit
 * code, output and error lines. A test first fills the folder with the setup methods and then
 * calls one of the run methods, which all end in runLimited. The folder lives as long as the
 * fixture, so a second run sees the files and settings that the first one left.
 */
#include "cli_fixture.h"

#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace brantel::testing {

CliFixture::CliFixture()
{
    QDir().mkpath(path(QStringLiteral("config")));
    QDir().mkpath(path(QStringLiteral("tmp")));
}

QString CliFixture::folder(const QString& name) const
{
    QDir().mkpath(path(name));
    return path(name);
}

void CliFixture::write(const QString& name, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(path(name)).path());
    writeFile(path(name), bytes);
}

QString CliFixture::programBasePalette()
{
    return QFileInfo(QStringLiteral(BRANTEL_CLI)).path() + QStringLiteral("/data/base.pal");
}

// Opening for writing empties the file, so each call replaces the setting before it. An empty path
// leaves "Palette=" with no value.
void CliFixture::setDefaultPaletteSetting(const QString& palettePath) const
{
    QDir().mkpath(path(QStringLiteral("config/Brantel")));
    QFile conf(path(QStringLiteral("config/Brantel/Brantel.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Settings]\nPalette=" + palettePath.toUtf8() + "\n");
}

CliResult CliFixture::run(const QStringList& arguments) const
{
    return runLimited(arguments, std::nullopt);
}

CliResult CliFixture::run(const QStringList& arguments, const FileSizeLimit& limit) const
{
    return runLimited(arguments, limit);
}

CliResult CliFixture::runWithMemoryLimit(const QStringList& arguments, qint64 bytes) const
{
    return runLimited(arguments, std::nullopt, {}, bytes);
}

CliResult CliFixture::runWithOutputTo(const QStringList& arguments, const QString& file) const
{
    return runLimited(arguments, std::nullopt, file);
}

// A null limit, an empty output file and 0 bytes of memory each mean that nothing is restricted or
// redirected.
CliResult CliFixture::runLimited(const QStringList& arguments, std::optional<FileSizeLimit> limit,
                                 const QString& outputFile, qint64 memoryBytes) const
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    environment.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
    process.setProcessEnvironment(environment);
    // Tests can pass short relative names and find the same names in the messages.
    process.setWorkingDirectory(m_dir.path());
    // Runs in the child between fork and exec, so the limits bind the tool and not the test.
    process.setChildProcessModifier([limit, memoryBytes] {
        // Without these a privileged tool reads past any permission bits.
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        if (limit) {
            // At the limit the default action kills the tool; with the signal ignored, write()
            // fails instead.
            std::signal(SIGXFSZ, limit->crash ? SIG_DFL : SIG_IGN);
            const rlimit small{rlim_t(limit->bytes), rlim_t(limit->bytes)};
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        if (memoryBytes > 0) {
            const rlimit memory{rlim_t(memoryBytes), rlim_t(memoryBytes)};
            ::setrlimit(RLIMIT_AS, &memory);
        }
    });
    process.start(QStringLiteral(BRANTEL_CLI), arguments);
    CliResult result;
    // On a timeout or a failed start the result keeps exit code -1 and no lines.
    if (!process.waitForFinished(60000))
        return result;
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    if (!result.crashed)
        result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    result.errorLines = errors.split(u'\n', Qt::SkipEmptyParts);
    return result;
}

} // namespace brantel::testing
