// Files dropped on the main window's picture list and on the palette window.

#include "engine/palette_file.h"
#include "frmMain.h"
#include "palette_tools/frmPalToolbar.h"
#include "picture_drop.h"
#include "platform/file_drop.h"
#include "preview/frmPreviewToolbar.h"
#include "preview/show_preview.h"
#include "ui_frmMain.h"

namespace brantel {

namespace {

const QString kPaletteSuffix = QStringLiteral("pal");

} // namespace

void frmMain::connectDrops()
{
    FileDropTarget::install(
        *m_ui->filSource->viewport(),
        [](const QList<QUrl>& urls) { return pictureDropOf(urls).has_value(); },
        [this](const QList<QUrl>& urls) {
            if (const std::optional<PictureDrop> drop = pictureDropOf(urls))
                takePictureDrop(*drop);
        });
    FileDropTarget::install(
        *m_palette,
        [](const QList<QUrl>& urls) {
            return droppedFileWithSuffix(urls, kPaletteSuffix).has_value();
        },
        [this](const QList<QUrl>& urls) {
            if (const std::optional<QString> path = droppedFileWithSuffix(urls, kPaletteSuffix))
                loadDroppedPalette(*path);
        });
}

// As if the folder were typed into the Source box and the pictures clicked in the list,
// so that every rule of a typed folder and of a selection applies.
void frmMain::takePictureDrop(const PictureDrop& drop)
{
    if (m_ui->lstSource->currentText() == drop.folder)
        m_ui->filSource->showFolder(drop.folder); // typing the same text changes nothing
    else
        m_ui->lstSource->setEditText(drop.folder);
    if (drop.names.isEmpty())
        return;
    m_ui->filSource->selectNames(drop.names);
    fileListClicked();
}

// The loader checks the file and says what is wrong with it; a palette it refuses leaves
// the one in use as it was. A picture on show in the preview takes the new colours.
void frmMain::loadDroppedPalette(const QString& path)
{
    const QString inUse = m_state.PalettePath;
    m_state.PalettePath = path;
    if (!LoadPalette(m_state, m_host)) {
        m_state.PalettePath = inUse;
        return;
    }
    setPaletteLabel(path);
    if (!m_state.PictureFile.isEmpty() && m_state.ShowPrev)
        RewritePreview(m_state, m_host, *m_preview);
}

} // namespace brantel
