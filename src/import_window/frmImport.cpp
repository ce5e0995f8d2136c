/*
 * Gathers the folders, edited pictures and palette choice for an import, runs it file by file and
 * lists each outcome. The form's controls hold the input: browsing, drops and typing change them,
 * and request and editedFiles read them afresh when the import starts. importPictures refuses an
 * incomplete request before it touches the earlier results, and showOutcome then adds one row for
 * each file.
 */
#include "frmImport.h"

#include "engine/messages.h"
#include "import_host.h"
#include "platform/file_drop.h"
#include "result_list/result_list_view.h"
#include "ui_frmImport.h"

#include <QFileDialog>
#include <QFileInfo>

namespace brantel {

namespace {

// Ordinary files that end in .png or .bmp, letter case ignored; nothing for any other drop.
std::optional<QStringList> droppedEditedPictures(const QList<QUrl>& urls)
{
    std::optional<QStringList> paths = localPaths(urls);
    // No paths and an empty list are treated alike, so a value returned from here holds at least
    // one file.
    if (!paths || paths->isEmpty())
        return std::nullopt;
    // One unsuitable path refuses the whole drop: a.png together with notes.txt adds nothing.
    for (const QString& path : *paths) {
        const QFileInfo file(path);
        // The suffix is what follows the last dot, so shot.old.PNG gives "png".
        const QString suffix = file.suffix().toLower();
        if (!file.isFile() || (suffix != u"png" && suffix != u"bmp"))
            return std::nullopt;
    }
    return paths;
}

} // namespace

frmImport::frmImport(State& s, Host& host, ImportFolders folders, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmImport>()), m_state(s), m_host(host),
      m_editedFolder(std::move(folders.edited)), m_results({tr("Edited picture"), tr("Result")})
{
    m_ui->setupUi(this);
    m_ui->lstResults->setResults(&m_results);
    QPushButton* copy = newCopyListButton(m_results, this);
    // Inserting at the Import button's own index puts the copy button directly before it.
    m_ui->commands->insertWidget(m_ui->commands->indexOf(m_ui->cmdImport), copy);
    // Made after the form's controls, it would otherwise come last in the tab order.
    QWidget::setTabOrder(m_ui->lstResults, copy);
    // Each call links just two controls, so both are needed for the order results, copy, import.
    QWidget::setTabOrder(copy, m_ui->cmdImport);
    m_ui->txtOriginals->setText(folders.originals);
    m_ui->txtPalette->setText(s.PalettePath.isEmpty() ? s.DefaultPalette : s.PalettePath);
    m_ui->lblPaletteFolder->setText((s.Search
                                         ? tr("In %1 and its sub-folders; %2 when none matches")
                                         : tr("In %1; %2 when none matches"))
                                        .arg(QDir::toNativeSeparators(s.PaletteDir),
                                             QDir::toNativeSeparators(s.DefaultPalette)));
    (s.AutoPal ? m_ui->optByIndex : m_ui->optFile)->setChecked(true);
    // Called directly because toggled is connected only further down: setting the option above has
    // not yet enabled or disabled the palette controls.
    paletteChoiceChanged();

    connect(m_ui->cmdBrowseOriginals, &QPushButton::clicked, this,
            [this] { browseFolder(m_ui->txtOriginals, tr("Originals Folder")); });
    connect(m_ui->cmdBrowseDest, &QPushButton::clicked, this,
            [this] { browseFolder(m_ui->txtDest, tr("Destination Folder")); });
    connect(m_ui->cmdAdd, &QPushButton::clicked, this, &frmImport::addEdited);
    connect(m_ui->cmdRemove, &QPushButton::clicked, this, &frmImport::removeEdited);
    connect(m_ui->cmdBrowsePalette, &QPushButton::clicked, this, &frmImport::browsePalette);
    // toggled fires when optFile goes on and when it goes off, so this one connection covers both
    // changes.
    connect(m_ui->optFile, &QRadioButton::toggled, this, &frmImport::paletteChoiceChanged);
    connect(m_ui->cmdImport, &QPushButton::clicked, this, &frmImport::importPictures);
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &frmImport::reject);
    // The first function only answers whether a drop is acceptable; the second works out the paths
    // again, since the first keeps nothing.
    FileDropTarget::install(
        *m_ui->lstEdited->viewport(),
        [](const QList<QUrl>& urls) { return droppedEditedPictures(urls).has_value(); },
        [this](const QList<QUrl>& urls) {
            if (const std::optional<QStringList> files = droppedEditedPictures(urls))
                addEditedFiles(*files);
        });
}

// Defined here because the unique_ptr needs the complete Ui::frmImport to delete it, and the
// header only declares that class.
frmImport::~frmImport() = default;

void frmImport::browseFolder(QLineEdit* box, const QString& caption)
{
    const QString folder = QFileDialog::getExistingDirectory(this, caption, box->text());
    // A cancelled dialog returns an empty string, and the box then keeps its folder.
    if (!folder.isEmpty())
        box->setText(folder);
}

void frmImport::addEdited()
{
    addEditedFiles(
        QFileDialog::getOpenFileNames(this, tr("Edited Pictures"), m_editedFolder,
                                      tr("Pictures (*.png *.bmp *.PNG *.BMP);;All files (*)")));
}

void frmImport::addEditedFiles(const QStringList& files)
{
    // Files already in the list are skipped. Paths are compared as exact text, so two spellings of
    // one path count as different files.
    const QStringList present = editedFiles();
    for (const QString& file : files) {
        if (!present.contains(file))
            m_ui->lstEdited->addItem(file);
    }
}

void frmImport::removeEdited()
{
    // A list item takes itself out of its widget when deleted, so no separate removal is needed.
    // selectedItems returns a list of its own, which the deletions leave intact.
    qDeleteAll(m_ui->lstEdited->selectedItems());
}

void frmImport::browsePalette()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Palette"), m_ui->txtPalette->text(),
                                                      tr("Palette files (*.pal);;All files (*)"));
    if (!file.isEmpty())
        m_ui->txtPalette->setText(file);
}

void frmImport::paletteChoiceChanged()
{
    const bool byFile = m_ui->optFile->isChecked();
    m_ui->txtPalette->setEnabled(byFile);
    m_ui->cmdBrowsePalette->setEnabled(byFile);
    // The label describes the search by palette index, so it is enabled the opposite way to the
    // file controls.
    m_ui->lblPaletteFolder->setEnabled(!byFile);
}

QStringList frmImport::editedFiles() const
{
    QStringList files;
    for (int i = 0; i < m_ui->lstEdited->count(); ++i)
        files.append(m_ui->lstEdited->item(i)->text());
    return files;
}

ImportRequest frmImport::request() const
{
    ImportRequest request;
    request.originalsDir = m_ui->txtOriginals->text();
    request.outDir = m_ui->txtDest->text();
    // Only the chosen way is filled in. A path left in the palette box is not passed on while the
    // choice by index is checked, although the box still shows it.
    if (m_ui->optByIndex->isChecked())
        request.palettes = {m_state.DefaultPalette, m_state.PaletteDir, m_state.Search, {}};
    else
        request.palettes.file = m_ui->txtPalette->text();
    request.paletteChoice =
        tr("\"Chosen by each original's palette index\" or \"This palette file:\" above");
    return request;
}

void frmImport::importPictures()
{
    const QStringList files = editedFiles();
    const ImportRequest wanted = request();
    QString problem = importRunProblem(wanted, files);
    // Replaces whatever importRunProblem found: with no files listed, this is the message shown,
    // even if a folder is wrong too.
    if (files.isEmpty())
        problem = tr("Add the edited pictures to import first.");
    if (!problem.isEmpty()) {
        m_host.messageBox(problem, messages::warningTitle(), MessageButtons::Ok,
                          MessageIcon::Exclamation);
        return;
    }

    // Cleared only after the checks, so a refused start leaves the previous run's results on show.
    m_results.setRows({});
    // The import loads palettes into a state of its own: the main window's stays as it is.
    State runState = m_state;
    // The host keeps a reference to runState, which is therefore declared before it and outlives
    // it. A new host for each import also means that palette answers given for a whole run end
    // with that run.
    ImportHost host(runState, m_host, *this);
    ImportRun run(runState, host, wanted, files);
    int written = 0;
    BusyPointer busy(host);
    for (const QString& file : files) {
        const ImportOutcome outcome = run.importFile(file);
        // An empty written path means the file was refused. Five files with two refused leave
        // written at 3, and the summary reads "3 written, 2 refused."
        written += outcome.written.isEmpty() ? 0 : 1;
        showOutcome(outcome);
    }
    m_ui->lstResults->fitColumns();
    m_ui->lblSummary->setText(
        tr("%1 written, %2 refused.").arg(written).arg(files.size() - written));
}

void frmImport::showOutcome(const ImportOutcome& outcome)
{
    QString result = outcome.written.isEmpty()
                         ? tr("Refused: %1").arg(outcome.reason)
                         : tr("Written to %1").arg(QDir::toNativeSeparators(outcome.written));
    // A note can accompany either result, so it is added after the choice between them.
    if (!outcome.note.isEmpty())
        result += QLatin1Char(' ') + outcome.note;
    // The two cells match the two headings given to m_results in the constructor. The first shows
    // the bare file name, so the full path is passed beside them.
    m_results.append({{QFileInfo(outcome.edited).fileName(), result},
                      QDir::toNativeSeparators(outcome.edited),
                      {}});
    m_ui->lstResults->scrollToBottom();
}

} // namespace brantel
