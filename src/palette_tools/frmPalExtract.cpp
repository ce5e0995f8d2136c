/*
 * Loads a palette list file into memory, shows one palette of it at a time and writes either that
 * palette or the whole list out as palette files. A change of the source text clears ListLoaded
 * and turns stepping and saving off; a successful load turns stepping on, and saving too once a
 * destination is given. ListPalettes and ListPosition hold what is on show, and the stepping and
 * saving handlers work from them, so a load has to come first. Both kinds of save get their folder
 * from saveFolder, which reports its own failures, and leave the writing to the engine functions.
 */
#include "frmPalExtract.h"

#include "dialogs/browse_dialogs.h"
#include "engine/list_palette_indices.h"
#include "engine/messages.h"
#include "engine/number_reading.h"
#include "engine/palette_extraction.h"
#include "platform/file_drop.h"
#include "platform/fixed_dialog.h"
#include "ui_frmPalExtract.h"

#include <QFileDialog>

#include <algorithm>
#include <limits>
#include <variant>

namespace brantel {

namespace {

// ListPosition is a 16-bit number.
constexpr qsizetype kMostPalettes = std::numeric_limits<std::int16_t>::max();
// The Save All summary names this many failed writes and counts the rest, so that it fits
// the screen however long the list.
constexpr qsizetype kMostFailuresNamed = 10;

// The count is what remains after the failures already named: 12 failures with 10 named give 2
// here.
QString moreNotWrittenText(qsizetype count)
{
    return count == 1 ? frmPalExtract::tr("1 more palette file could not be written.")
                      : frmPalExtract::tr("%1 more palette files could not be written.").arg(count);
}

// Builds the summary one line per fact. The lines on replaced, kept, repeated and failed files
// appear only when there is something to tell, so a plain run gives a single line.
QString savedAllText(const PaletteExtraction& done, const QString& folder,
                     const QList<std::int32_t>& repeated)
{
    QStringList lines{
        done.written == 1
            ? frmPalExtract::tr("1 palette file saved in %1.").arg(folder)
            : frmPalExtract::tr("%1 palette files saved in %2.").arg(done.written).arg(folder)};
    if (done.replaced > 0)
        lines.append(
            frmPalExtract::tr("Of these, %1 replaced a file that was there.").arg(done.replaced));
    if (done.kept > 0)
        lines.append(frmPalExtract::tr("%1 palette files that were there are kept as they were.")
                         .arg(done.kept));
    // Files are named by palette index, so two palettes of index 7 share one file name and the
    // later one is what remains.
    if (!repeated.isEmpty()) {
        QStringList indices;
        for (const std::int32_t index : repeated)
            indices.append(QString::number(index));
        lines.append(frmPalExtract::tr("These palette indices occur more than once, and the last "
                                       "palette of each was saved: %1.")
                         .arg(indices.join(QStringLiteral(", "))));
    }
    // first() must not be asked for more items than the list has, hence the minimum: 3 failures
    // give 3 lines, 14 give 10 and leave 4 for the count below.
    for (const FileWriteResult& failure :
         done.failures.first(std::min(done.failures.size(), kMostFailuresNamed)))
        lines.append(messages::fileNotWritten(failure));
    if (done.failures.size() > kMostFailuresNamed)
        lines.append(moreNotWrittenText(done.failures.size() - kMostFailuresNamed));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

// CDlg1 is a child of this dialog and is deleted with it, so the plain pointer needs no clean-up.
// setupUi has to run before connectHandlers, which uses the widgets it creates.
frmPalExtract::frmPalExtract(State& s, Host& host, BrowseDialogs& browse, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmPalExtract>()), m_state(s), m_host(host),
      m_browse(browse),
      CDlg1(new QFileDialog(this, tr("Find VPL files"), {}, tr("VPL files (*.vpl)")))
{
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    CDlg1->setObjectName(QStringLiteral("CDlg1"));
    // One existing file at a time, which is why browseSource takes just the first of the selected
    // files.
    CDlg1->setFileMode(QFileDialog::ExistingFile);
    CDlg1->setOption(QFileDialog::DontUseNativeDialog);
    connectHandlers();
    acceptListDrops();
}

// Defined here because destroying m_ui needs the complete Ui class, which the header only
// declares.
frmPalExtract::~frmPalExtract() = default;

void frmPalExtract::connectHandlers()
{
    connect(m_ui->cmdSourceBrowse, &QPushButton::clicked, this, &frmPalExtract::browseSource);
    // Typing, a choice from the drop-down list and a browse all change the box's text.
    connect(m_ui->lstSource, &QComboBox::editTextChanged, this, &frmPalExtract::sourceChanged);
    connect(m_ui->cmdDestBrowse, &QPushButton::clicked, this, &frmPalExtract::browseDestination);
    connect(m_ui->lstDest, &QComboBox::editTextChanged, this, &frmPalExtract::destinationChanged);
    // saveFolder reads AddListName at each save, so a toggle counts from the next save on without
    // a new load.
    connect(m_ui->chkAdd, &QCheckBox::toggled, this, [this](bool on) { AddListName = on; });
    connect(m_ui->cmdLoad, &QPushButton::clicked, this, &frmPalExtract::loadList);
    connect(m_ui->cmdPrev, &QPushButton::clicked, this, &frmPalExtract::previousPalette);
    connect(m_ui->cmdNext, &QPushButton::clicked, this, &frmPalExtract::nextPalette);
    connect(m_ui->cmdSave, &QPushButton::clicked, this, &frmPalExtract::saveShownPalette);
    connect(m_ui->cmdSaveAll, &QPushButton::clicked, this, &frmPalExtract::saveAllPalettes);
    connect(m_ui->cmdDone, &QPushButton::clicked, this, &frmPalExtract::accept);
}

void frmPalExtract::showPalette()
{
    // Before the first load ListPosition is 0 but there is no palette 0 to index.
    if (ListPalettes.isEmpty())
        return;
    const ListPalette& palette = ListPalettes[ListPosition];
    m_ui->grid->setColours(palette.Entries);
    m_ui->txtIndex->setText(QString::number(palette.Index));
}

// A cancelled dialog hands back what it handed back before, and that is added again.
void frmPalExtract::browseSource()
{
    if (CDlg1->exec() == QDialog::Accepted && !CDlg1->selectedFiles().isEmpty())
        m_dialogFile = CDlg1->selectedFiles().constFirst();
    if (!m_dialogFile.isEmpty())
        showListFile(m_dialogFile);
}

void frmPalExtract::acceptListDrops()
{
    const QString suffix = QStringLiteral("vpl");
    // The first function only tests whether the dragged items hold a list file. The second looks
    // the path up again, because the test keeps nothing.
    FileDropTarget::install(
        *this,
        [suffix](const QList<QUrl>& urls) {
            return droppedFileWithSuffix(urls, suffix).has_value();
        },
        [this, suffix](const QList<QUrl>& urls) {
            if (const std::optional<QString> path = droppedFileWithSuffix(urls, suffix)) {
                showListFile(*path);
                // Must follow showListFile, which sets ListFile through sourceChanged; loadList
                // reads that file.
                loadList();
            }
        });
}

void frmPalExtract::showListFile(const QString& path)
{
    m_ui->lstSource->addItem(path);
    m_ui->lstSource->setEditText(path);
    sourceChanged(); // also when the text was already this file
}

// Load reads the file the box shows.
void frmPalExtract::sourceChanged()
{
    ListFile = m_ui->lstSource->currentText();
    m_ui->cmdLoad->setEnabled(true);
    // The palettes of the earlier list stay in memory and on the grid, but ListFile now names
    // another file. Keeping the save buttons off until the next load stops them from being saved
    // under the new list's name.
    ListLoaded = false;
    m_ui->cmdPrev->setEnabled(false);
    m_ui->cmdNext->setEnabled(false);
    setSaveEnabled(false);
}

void frmPalExtract::browseDestination()
{
    m_browse.browseFolder(this, tr("Browse for Destination Directory"),
                          m_ui->lstDest->currentText());
    // browseFolder hands its result back through BrowsePath; when that is empty the destination
    // box stays as it is.
    if (m_state.BrowsePath.isEmpty())
        return;
    // A folder is added to the drop-down list once. The match respects case, so two spellings that
    // differ in case get an entry each.
    if (m_ui->lstDest->findText(m_state.BrowsePath, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        m_ui->lstDest->addItem(m_state.BrowsePath);
    m_ui->lstDest->setEditText(m_state.BrowsePath);
    // Called directly as well, since setting the text the box already has raises no change signal.
    destinationChanged();
}

// An empty text does not turn Save (or Save All) off.
void frmPalExtract::destinationChanged()
{
    // Without the ListLoaded test, a new destination would turn saving on for a source that has
    // been changed but not loaded.
    if (!m_ui->lstDest->currentText().isEmpty() && ListLoaded)
        setSaveEnabled(true);
    ExtractFolder = m_ui->lstDest->currentText();
}

// A list that cannot be shown is reported; the window keeps what it showed before.
void frmPalExtract::loadList()
{
    // Read into a local list first, so that a refused file leaves ListPalettes and ListPosition
    // untouched.
    QList<ListPalette> palettes = readList();
    if (palettes.isEmpty())
        return;
    ListPalettes = std::move(palettes);
    m_ui->txtNumber->setText(QString::number(ListPalettes.size()));
    // A position reached in a longer list is brought within this one.
    ListPosition = std::int16_t(std::min<qsizetype>(ListPosition, ListPalettes.size() - 1));
    // Only after the position is brought into range, because showPalette indexes with it: position
    // 9 kept from a longer list becomes 3 in a list of 4.
    showPalette();
    m_ui->cmdPrev->setEnabled(true);
    m_ui->cmdNext->setEnabled(true);
    setSaveEnabled(!m_ui->lstDest->currentText().isEmpty());
    ListLoaded = true;
    // Stays off until sourceChanged turns it on again.
    m_ui->cmdLoad->setEnabled(false);
}

QList<ListPalette> frmPalExtract::readList()
{
    // Shows the problem and returns the empty list that loadList takes as failure, so each check
    // below can report and leave in one statement.
    const auto refuse = [this](const QString& problem) {
        m_host.messageBox(problem, {}, MessageButtons::Ok, MessageIcon::None);
        return QList<ListPalette>();
    };
    if (ListFile.isEmpty())
        return refuse(tr("Choose a palette list file first."));
    auto read = readPaletteList(ListFile);
    // The result holds either a problem text or the list. The text has to be ruled out first,
    // because std::get throws when the variant holds the other type.
    if (const auto* problem = std::get_if<QString>(&read))
        return refuse(*problem);
    auto palettes = std::get<QList<ListPalette>>(std::move(read));
    if (palettes.isEmpty())
        return refuse(messages::listHoldsNoPalettes(ListFile));
    // At the limit of 32767 palettes the last position is 32766, which ListPosition can still
    // hold.
    if (palettes.size() > kMostPalettes)
        return refuse(tr("The palette list file %1 holds %2 palettes, more than the %3 this window "
                         "can show.")
                          .arg(ListFile)
                          .arg(palettes.size())
                          .arg(kMostPalettes));
    return palettes;
}

void frmPalExtract::previousPalette()
{
    // Stops at the first palette and does not wrap round to the last.
    if (ListPosition > 0) {
        --ListPosition;
        showPalette();
    }
}

// The count box can be typed in; the position never passes the last palette loaded.
void frmPalExtract::nextPalette()
{
    const double count = readNumber(m_ui->txtNumber->text());
    // Both limits apply. With 5 palettes and 5 in the box, position 3 moves to 4 and stops there,
    // as 4 > 4 fails. With 9 typed in, the second test stops it at 4; with 2 typed in, the first
    // stops it at 1.
    if (count - 1 > ListPosition && ListPosition + 1 < ListPalettes.size()) {
        ++ListPosition;
        showPalette();
    }
}

void frmPalExtract::saveShownPalette()
{
    // Both save buttons are off while the save runs, and come back on each way out, so after a
    // refused folder or a failed write the user can correct the cause and try again.
    setSaveEnabled(false);
    if (const QString folder = saveFolder(); !folder.isEmpty()) {
        const FileWriteResult written =
            saveListPalette(m_state, ListPalettes[ListPosition], folder, ListFile);
        if (written.ok)
            m_host.messageBox(tr("Palette file saved!"), {}, MessageButtons::Ok, MessageIcon::None);
        else
            messages::reportWriteFailure(m_host, written);
    }
    setSaveEnabled(true);
}

// Every palette as Save writes it, after one question when files of their names are there.
void frmPalExtract::saveAllPalettes()
{
    setSaveEnabled(false);
    const QString folder = saveFolder();
    if (!folder.isEmpty()) {
        // A cancel gives an empty optional, so neither the writing nor the summary takes place.
        if (const std::optional<ExistingPaletteFiles> existing = askAboutExistingFiles(folder)) {
            const PaletteExtraction done =
                extractPalettes(m_state, ListPalettes, folder, ListFile, *existing);
            m_host.messageBox(savedAllText(done, folder, repeatedIndices(ListPalettes)), {},
                              MessageButtons::Ok, MessageIcon::None);
        }
    }
    setSaveEnabled(true);
}

// Nothing when the user cancels; no question when no file would be replaced.
std::optional<ExistingPaletteFiles> frmPalExtract::askAboutExistingFiles(const QString& folder)
{
    const qsizetype there = existingPaletteFiles(ListPalettes, folder);
    // A value and not an empty optional, which the caller would take for a cancel.
    if (there == 0)
        return ExistingPaletteFiles::Replace;
    const QString question =
        (there == 1 ? tr("1 of these palette files is in %1 already.").arg(folder)
                    : tr("%1 of these palette files are in %2 already.").arg(there).arg(folder)) +
        QStringLiteral("\r\n") +
        tr("Yes to All replaces them, No to All keeps them and saves the others, Cancel saves "
           "nothing.");
    switch (m_host.messageBox(question, {}, MessageButtons::YesToAllNoToAllCancel,
                              MessageIcon::Question)) {
    case MessageAnswer::YesToAll:
        return ExistingPaletteFiles::Replace;
    case MessageAnswer::NoToAll:
        return ExistingPaletteFiles::Keep;
    // Cancel and any answer other than the two above count as a cancel, so that nothing is written
    // without a clear choice.
    default:
        return std::nullopt;
    }
}

// An empty destination would put the files in the root folder: it is refused instead.
QString frmPalExtract::saveFolder()
{
    if (ExtractFolder.isEmpty()) {
        m_host.messageBox(tr("Choose a destination directory first."), {}, MessageButtons::Ok,
                          MessageIcon::None);
        return {};
    }
    const FileWriteResult folder = extractionFolder(ExtractFolder, ListFile, AddListName);
    if (!folder.ok) {
        messages::reportFolderFailure(m_host, folder);
        return {};
    }
    // Callers must write to this path and not to ExtractFolder, since AddListName can make the two
    // differ.
    return folder.path;
}

// Save All is available exactly when Save is.
void frmPalExtract::setSaveEnabled(bool enabled)
{
    m_ui->cmdSave->setEnabled(enabled);
    m_ui->cmdSaveAll->setEnabled(enabled);
}

} // namespace brantel
