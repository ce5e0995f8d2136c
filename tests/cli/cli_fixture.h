#pragma once
// Runs the built brantel-cli in a private folder, with settings and a system temporary
// folder ("tmp") that are the test's own.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace brantel::testing {

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QStringList errorLines; // stderr, one entry a line
};

class CliFixture {
public:
    CliFixture();

    QString path(const QString& name) const { return m_dir.path() + u'/' + name; }
    // Writes the file, making its folder when missing.
    void write(const QString& name, const QByteArray& bytes) const;
    // Makes the folder (and its parents) and returns its path.
    QString folder(const QString& name) const;
    // The desktop program's default palette setting, as the tool finds it.
    void setDefaultPaletteSetting(const QString& palettePath) const;

    // The runs that follow write no file larger than this (see support/file_size_limit.h).
    void setFileSizeLimit(qint64 bytes) { m_fileSizeLimit = bytes; }

    // Runs the tool with these arguments, in the fixture's folder.
    CliResult run(const QStringList& arguments) const;

private:
    QTemporaryDir m_dir;
    qint64 m_fileSizeLimit = 0;
};

} // namespace brantel::testing
