#include "cli_fixture.h"

#include "support/file_size_limit.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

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

void CliFixture::setDefaultPaletteSetting(const QString& palettePath) const
{
    QDir().mkpath(path(QStringLiteral("config/Brantel")));
    QFile conf(path(QStringLiteral("config/Brantel/Brantel.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Settings]\nPalette=" + palettePath.toUtf8() + "\n");
}

CliResult CliFixture::run(const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    environment.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_dir.path());
    if (m_fileSizeLimit > 0)
        process.setChildProcessModifier([limit = m_fileSizeLimit] { limitFileSize(limit); });
    process.start(QStringLiteral(BRANTEL_CLI), arguments);
    CliResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    result.errorLines = errors.split(u'\n', Qt::SkipEmptyParts);
    return result;
}

} // namespace brantel::testing
