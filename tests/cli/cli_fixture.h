#pragma once
// Runs the built brantel-cli in a private folder, with settings and a system temporary
// folder ("tmp") that are the test's own.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace brantel::testing {

struct CliResult {
    int exitCode = -1;
    bool crashed = false; // ended by a signal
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
    // The palette the desktop program starts with, in the tool's own program folder.
    static QString programBasePalette();
    // The desktop program's default palette setting, as the tool finds it.
    void setDefaultPaletteSetting(const QString& palettePath) const;

    // Runs the tool with these arguments, in the fixture's folder. Files the test made
    // unreadable are unreadable to the tool even when the test runs with every privilege.
    CliResult run(const QStringList& arguments) const;

    // A file size limit for the tool: its writes are cut short at `bytes`, either ending
    // the tool as a crash would (`crash`) or failing as on a full disk.
    struct FileSizeLimit {
        qint64 bytes = 0;
        bool crash = false;
    };
    CliResult run(const QStringList& arguments, const FileSizeLimit& limit) const;
    // With the tool's address space limited to `bytes`: memory it cannot have makes an
    // allocation fail.
    CliResult runWithMemoryLimit(const QStringList& arguments, qint64 bytes) const;
    // With standard output going to this file (such as /dev/full) instead of the result.
    CliResult runWithOutputTo(const QStringList& arguments, const QString& file) const;

private:
    CliResult runLimited(const QStringList& arguments, std::optional<FileSizeLimit> limit,
                         const QString& outputFile = {}, qint64 memoryBytes = 0) const;

    QTemporaryDir m_dir;
};

} // namespace brantel::testing
