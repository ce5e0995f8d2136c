#pragma once
// What became of each file of a conversion run: converted, failed (and why, in the words
// the user was told), or not reached because the run was stopped before it. A converted
// file may come with what the user was told about it too.

#include <QList>
#include <QString>
#include <QStringList>

namespace brantel {

enum class FileOutcome { NotReached, Converted, Failed };

struct FileResult {
    QString name;
    FileOutcome outcome = FileOutcome::NotReached;
    QString reason; // why a file failed; for a converted one, what else was said
    // For a converted file: the palette it was coloured with, and why that one.
    QString palette;
    QString paletteReason;
};

class ConversionResults {
public:
    // Every file starts as not reached.
    void start(const QStringList& names);
    void converted(qsizetype index, const QString& palette, const QString& paletteReason,
                   const QString& note);
    void failed(qsizetype index, const QString& reason);

    const QList<FileResult>& files() const { return m_files; }
    qsizetype count(FileOutcome outcome) const;
    // A run of one file that converted needs no list; any other run does.
    bool needsList() const;

private:
    QList<FileResult> m_files;
};

QString outcomeText(FileOutcome outcome);
// "3 converted, 1 failed, 2 not reached."
QString summaryText(const ConversionResults& results);

} // namespace brantel
