/*
 * Keeps one entry per file of a run, in the order of the names given, and turns outcomes into
 * text. start() has to come first, as it creates the entries that converted() and failed() then
 * fill in by index; an entry neither of them touches stays not reached.
 */
#include "conversion_results.h"

#include <QCoreApplication>

#include <algorithm>

namespace brantel {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ConversionResults", text);
}

} // namespace

void ConversionResults::start(const QStringList& names)
{
    m_files.clear();
    m_files.reserve(names.size());
    for (const QString& name : names)
        m_files.append({name, FileOutcome::NotReached, {}, {}, {}});
}

void ConversionResults::converted(qsizetype index, const QString& palette,
                                  const QString& paletteReason, const QString& note)
{
    FileResult& file = m_files[index];
    // Replaces the whole entry, so the name is carried over from the old one.
    file = {file.name, FileOutcome::Converted, note, palette, paletteReason};
}

void ConversionResults::failed(qsizetype index, const QString& reason)
{
    // The palette fields stay empty, as start() left them.
    m_files[index].outcome = FileOutcome::Failed;
    m_files[index].reason = reason;
}

qsizetype ConversionResults::count(FileOutcome outcome) const
{
    return std::ranges::count(m_files, outcome, &FileResult::outcome);
}

bool ConversionResults::needsList() const
{
    if (m_files.isEmpty())
        return false;
    // One converted file gives false; one failed file, or two converted ones, give true.
    return m_files.size() > 1 || m_files.front().outcome != FileOutcome::Converted;
}

QString outcomeText(FileOutcome outcome)
{
    switch (outcome) {
    case FileOutcome::Converted:
        return tr("Converted");
    case FileOutcome::Failed:
        return tr("Failed");
    case FileOutcome::NotReached:
        // Leaves the switch for the shared return below.
        break;
    }
    return tr("Not reached");
}

QString summaryText(const ConversionResults& results)
{
    return tr("%1 converted, %2 failed, %3 not reached.")
        .arg(results.count(FileOutcome::Converted))
        .arg(results.count(FileOutcome::Failed))
        .arg(results.count(FileOutcome::NotReached));
}

} // namespace brantel
