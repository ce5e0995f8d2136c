// The selection half of the main window: the folder boxes and their browse buttons, the
// default palette, the picture list and the preview command.

#include "engine/bitmap_writer.h"
#include "engine/messages.h"
#include "engine/picture_reader.h"
#include "frmMain.h"
#include "preview/frmPreviewToolbar.h"
#include "preview/show_preview.h"
#include "ui_frmMain.h"

#include <QFileInfo>
#include <QLineEdit>

namespace brantel {

namespace {

// An entry already in the box is chosen again rather than added twice.
void showEntry(QComboBox* box, const QString& text)
{
    const int found = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0)
        box->addItem(text);
    box->setEditText(text);
}

} // namespace

void frmMain::connectSelection()
{
    connect(m_ui->lstSource, &QComboBox::editTextChanged, this, &frmMain::sourceChanged);
    connect(m_ui->lstDest, &QComboBox::editTextChanged, this, &frmMain::warnIfFoldersEqual);
    connect(m_ui->cmdSourceBrowse, &QPushButton::clicked, this, [this] {
        browseFolder(m_ui->lstSource, tr("Browse for Source Directory"), m_state.SourceDir);
    });
    connect(m_ui->cmdDestBrowse, &QPushButton::clicked, this, [this] {
        browseFolder(m_ui->lstDest, tr("Browse for Destination Directory"), m_state.DestDir);
    });
    connect(m_ui->cmdBrowsePal, &QPushButton::clicked, this, [this] {
        browseFolder(m_ui->lstPalette, tr("Browse for Palette Directory"), m_state.PaletteDir);
    });
    connect(m_ui->cmdBrowseDefault, &QPushButton::clicked, this, &frmMain::browseDefaultPalette);
    whenTyped(m_ui->lstPalette, &QFileInfo::isDir, tr("The palette directory %1 does not exist."),
              m_state.PaletteDir);
    // As a browsed default palette: the palette in use stays.
    whenTyped(m_ui->lstDefault, &QFileInfo::isFile, tr("The palette file %1 does not exist."),
              m_state.DefaultPalette);
    connect(m_ui->filSource, &PictureList::userClicked, this, &frmMain::fileListClicked);
    connect(m_ui->filSource, &PictureList::userDoubleClicked, this,
            &frmMain::fileListDoubleClicked);
    connect(m_ui->cmdOpen, &QPushButton::clicked, this, &frmMain::preview);
}

// Setting the folder boxes runs their change actions: the file list follows the source,
// and equal folders are pointed out.
void frmMain::fillBoxes()
{
    showEntry(m_ui->lstSource, m_state.SourceDir);
    showEntry(m_ui->lstDest, m_state.DestDir);
    showEntry(m_ui->lstPalette, m_state.PaletteDir);
    showEntry(m_ui->lstDefault, m_state.DefaultPalette);
}

void frmMain::sourceChanged()
{
    warnIfFoldersEqual();
    const QString folder = m_ui->lstSource->currentText();
    switch (m_ui->filSource->showFolder(folder)) {
    case FolderShown::Listed:
        m_unreadableFolder.clear();
        break;
    case FolderShown::Missing:
        break;
    case FolderShown::Unreadable:
        reportUnreadableOnce(folder);
        break;
    }
    showFolderInGallery();
}

// Once while the list stays on that folder, however its path is written.
void frmMain::reportUnreadableOnce(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical == m_unreadableFolder)
        return;
    m_unreadableFolder = canonical;
    m_host.messageBox(messages::folderUnreadable(folder), messages::warningTitle(),
                      MessageButtons::Ok, MessageIcon::Exclamation);
}

void frmMain::warnIfFoldersEqual()
{
    if (m_ui->lstDest->currentText() == m_ui->lstSource->currentText())
        m_host.messageBox(messages::foldersEqual(), messages::warningTitle(), MessageButtons::Ok,
                          MessageIcon::Information);
}

// A cancelled dialog hands back an empty path and changes nothing.
void frmMain::browseFolder(QComboBox* box, const QString& caption, QString& variable)
{
    m_browseDialogs.browseFolder(this, caption, box->currentText());
    if (m_state.BrowsePath.isEmpty())
        return;
    showEntry(box, m_state.BrowsePath);
    variable = box->currentText();
}

// The palette in use stays; the new default counts where the default palette is used.
void frmMain::browseDefaultPalette()
{
    m_browseDialogs.browseFile(this, tr("Browse for Palette File"), m_ui->lstDefault->currentText(),
                               QStringLiteral("*.pal"));
    if (m_state.BrowsePath.isEmpty() || m_state.BrowseFile.isEmpty())
        return;
    m_state.BrowseFile = m_state.BrowsePath + u'/' + m_state.BrowseFile;
    showEntry(m_ui->lstDefault, m_state.BrowseFile);
    m_state.DefaultPalette = m_state.BrowseFile;
}

// Enter, leaving the box and choosing from its list take what the box shows.
void frmMain::whenTyped(QComboBox* box, PathCheck exists, const QString& missing, QString& variable)
{
    const auto take = [this, box, exists, missing, &variable] {
        takeTypedPath(box, exists, missing, variable);
    };
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, take);
    connect(box, &QComboBox::activated, this, take);
}

// What the box shows is what is used: a path that is not there is put back to the one in
// use before the user is told, so that the message taking the focus finds nothing new.
void frmMain::takeTypedPath(QComboBox* box, PathCheck exists, const QString& missing,
                            QString& variable)
{
    const QString typed = box->currentText();
    if (typed == variable)
        return;
    if (!(QFileInfo(typed).*exists)()) {
        box->setEditText(variable);
        m_host.messageBox(missing.arg(typed), messages::warningTitle(), MessageButtons::Ok,
                          MessageIcon::Exclamation);
        return;
    }
    showEntry(box, typed);
    variable = typed;
}

void frmMain::fileListClicked()
{
    m_state.SelectedFiles = m_ui->filSource->selectedNames();
    m_state.SelectedCount = m_state.SelectedFiles.size();
    const bool open = currentIsOpenPicture();
    setCommandStates(
        afterClick({m_state.SelectedCount, open, m_state.IsWindowsBitmap, m_state.ShowPrev}));
    if (m_state.SelectedCount == 1 && !open && m_state.AutoPrev)
        preview();
}

void frmMain::fileListDoubleClicked()
{
    if (m_state.SelectedCount == 1 && currentIsOpenPicture() && !m_state.IsWindowsBitmap)
        convert();
    if (m_state.SelectedCount == 1 && !currentIsOpenPicture())
        preview();
}

// The folder counts as well as the name: a picture of the same name in another folder is
// not the one in memory.
bool frmMain::currentIsOpenPicture() const
{
    return !m_state.PictureFile.isEmpty() &&
           m_ui->filSource->currentName() == m_state.PictureFile &&
           m_ui->filSource->folder() == m_state.PictureFolder;
}

// A picture that cannot be read has been reported; the picture still in memory is not
// shown in its place, and the commands stay as they were.
void frmMain::preview()
{
    BusyPointer busy(m_host);
    if (!m_state.ShowPrev)
        return;
    const QString path = m_ui->filSource->folder() + u'/' + m_ui->filSource->currentName();
    if (!OpenPicture(m_state, m_host, path))
        return;
    m_state.TempBitmapPath = tempBitmapPath(m_state);
    const FileWriteResult written = WriteBitmap(m_state, m_host, m_state.TempBitmapPath);
    if (!written.ok)
        messages::reportWriteFailure(m_host, written);
    else if (!m_state.PictureFile.isEmpty())
        ShowPreview(m_state, m_host, *m_preview);
    setCommandStates(afterPreview(m_commands, m_state.IsWindowsBitmap));
}

} // namespace brantel
