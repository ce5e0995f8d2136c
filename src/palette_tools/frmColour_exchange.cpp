// The palette editor's Import... and Export...: palettes of the other tools, read by their
// content whatever their file names say, and written in the format the user picks.

#include "engine/messages.h"
#include "engine/palette_export.h"
#include "frmColour.h"
#include "platform/whole_file.h"
#include "ui_frmColour.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <variant>

namespace brantel {

namespace {

QStringList exportFilters()
{
    QStringList filters;
    for (const PaletteExportFormat& format : paletteExportFormats())
        filters.append(QStringLiteral("%1 (*%2)").arg(format.name, format.extension));
    return filters;
}

// Any file may hold a palette; the filters only narrow the list.
QStringList importFilters()
{
    return QStringList{frmColour::tr("Palette files (*.pal *.gpl *.act)")} + exportFilters() +
           QStringList{frmColour::tr("All files (*)")};
}

QFileDialog* paletteFileDialog(QWidget* owner, const char* name, const QString& title,
                               QFileDialog::AcceptMode mode, const QStringList& filters)
{
    auto* dialog = new QFileDialog(owner, title);
    dialog->setObjectName(QLatin1String(name));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->setOption(QFileDialog::DontUseNativeDialog); // looks and tests the same everywhere
    return dialog;
}

// The file chosen, or empty when the dialog was cancelled; it opens where the default
// palette lives, as Load Palette and Save Palette do.
QString chosenFile(QFileDialog& dialog, const QString& defaultPalette)
{
    if (!defaultPalette.isEmpty())
        dialog.setDirectory(QFileInfo(defaultPalette).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString readingQuestion(const QList<PaletteReading>& readings)
{
    if (readings.last().format == PaletteFormat::SixBitTable)
        return frmColour::tr("Every value of this colour table is at most 63, so it may be a "
                             "6-bit VGA palette.\r\nRead it as 6-bit, each value scaled up to "
                             "0..255? No reads every value as it stands (8-bit).");
    return frmColour::tr("This file fits both a palette file of this program (blue first) and a "
                         "Microsoft RIFF palette (red first).\r\nRead it red first, as other "
                         "programs write it? No reads it blue first, as this program writes it.");
}

// Of readings that differ in their colours, Yes takes the one of the other tools (6-bit, red
// first), No the one as stored here.
const PaletteReading& readingToTake(Host& host, const QList<PaletteReading>& readings)
{
    if (!readingsDiffer(readings))
        return readings.first();
    const MessageAnswer answer = host.messageBox(readingQuestion(readings), {},
                                                 MessageButtons::YesNo, MessageIcon::Question);
    return answer == MessageAnswer::Yes ? readings.last() : readings.first();
}

QString importedText(const QString& path, const PaletteReading& reading)
{
    QString text = frmColour::tr("%1 was read as %2: %3 colours.")
                       .arg(QFileInfo(path).fileName(), paletteFormatName(reading.format))
                       .arg(reading.count);
    if (reading.format != PaletteFormat::BrantelFile)
        text += QStringLiteral("\r\n") +
                frmColour::tr("To make it the current palette, save it with Save Palette, then "
                              "choose OK.");
    return text;
}

QString disagreementQuestion(const QString& path, const PaletteExportFormat& named,
                             const PaletteExportFormat& chosen)
{
    return frmColour::tr("The extension of %1 is that of %2, but the type chosen is %3.\r\nWrite "
                         "the file as %2? No writes it as %3; Cancel writes nothing.")
        .arg(QFileInfo(path).fileName(), named.name, chosen.name);
}

} // namespace

void frmColour::createExchangeDialogs()
{
    m_importDialog = paletteFileDialog(this, "dlgImport", tr("Import Palette"),
                                       QFileDialog::AcceptOpen, importFilters());
    m_exportDialog = paletteFileDialog(this, "dlgExport", tr("Export Palette"),
                                       QFileDialog::AcceptSave, exportFilters());
    connect(m_exportDialog, &QFileDialog::filterSelected, this,
            [this] { m_exportTypeChosen = true; });
}

// Fills EditPalette as Load Palette does, and shows the selected entry's new colour; a
// file that cannot be read changes nothing. Only a file read as this program's own
// palette file is one that OK can make current.
void frmColour::importPalette()
{
    const QString path = chosenFile(*m_importDialog, m_state.DefaultPalette);
    if (path.isEmpty())
        return;
    auto read = readPaletteFormats(path);
    if (const auto* problem = std::get_if<QString>(&read)) {
        m_host.messageBox(*problem, {}, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    const PaletteReading& reading = readingToTake(m_host, std::get<QList<PaletteReading>>(read));
    const bool own = reading.format == PaletteFormat::BrantelFile;
    change(tr("Import"), reading.entries, true, own ? std::optional<QString>(path) : std::nullopt);
    m_host.messageBox(importedText(path, reading), {}, MessageButtons::Ok,
                      MessageIcon::Information);
}

// The colours the grid shows. A typed extension of a known format takes that format,
// unless the user picked a type that it contradicts: then they are asked. A name without
// an extension gets the format's.
void frmColour::exportPalette()
{
    m_exportTypeChosen = false;
    QString path = chosenFile(*m_exportDialog, m_state.DefaultPalette);
    if (path.isEmpty())
        return;
    const qsizetype chosen = exportFilters().indexOf(m_exportDialog->selectedNameFilter());
    const PaletteExportFormat* format =
        exportFormat(path, paletteExportFormats().at(std::max<qsizetype>(chosen, 0)));
    if (!format)
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += format->extension;
    const FileWriteResult written = writeWholeFile(
        path, format->encode(
                  {EditPalette, m_state.PaletteHeader, QFileInfo(path).completeBaseName(), {}}));
    if (!written.ok)
        messages::reportWriteFailure(m_host, written);
}

const PaletteExportFormat* frmColour::exportFormat(const QString& path,
                                                   const PaletteExportFormat& chosen)
{
    const PaletteExportFormat* named = formatNamedOtherwise(path, chosen);
    if (!named)
        return &chosen;
    if (!m_exportTypeChosen)
        return named;
    switch (m_host.messageBox(disagreementQuestion(path, *named, chosen), {},
                              MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes:
        return named;
    case MessageAnswer::No:
        return &chosen;
    default:
        return nullptr;
    }
}

} // namespace brantel
