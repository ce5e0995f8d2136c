// The gallery half of the main window: the gallery shows the list's folder, and a picture
// chosen there is chosen in the list, so that the list's click path does the rest.

#include "frmMain.h"
#include "gallery/frmGallery.h"
#include "platform/window_frames.h"
#include "ui_frmMain.h"

namespace brantel {

// One gallery at a time; choosing Gallery again brings the open one up.
void frmMain::showGallery()
{
    if (!m_gallery) {
        m_gallery = new frmGallery(this);
        m_gallery->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_gallery, &frmGallery::pictureChosen, this, &frmMain::chooseFromGallery);
        connect(m_gallery, &frmGallery::convertChosen, this, &frmMain::convertFromGallery);
        connect(m_gallery, &frmGallery::activated, this, &frmMain::recolourGallery);
        showFolderInGallery();
        placeGallery();
    }
    m_gallery->show();
    m_gallery->raise();
    m_gallery->activateWindow();
}

// Over the main window, as its dialogs are, and inside the screen: where the window
// manager would put it, it may reach past the screen's edge.
void frmMain::placeGallery()
{
    QRect frame = frameRectOf(*m_gallery, this);
    frame.moveCenter(frameRectOf(*this).center());
    moveFrameTo(*m_gallery, movedInside(frame, availableArea(*this)).topLeft());
}

// The colours are those of the moment the folder is shown.
void frmMain::showFolderInGallery()
{
    if (m_gallery)
        m_gallery->showPictures(m_ui->filSource->folder(), m_ui->filSource->names(),
                                thumbnailColours(m_state));
}

// The palette can change in many places; the option boxes are seen at once, the rest when
// the user comes back to the gallery.
void frmMain::recolourGallery()
{
    if (m_gallery)
        m_gallery->setColours(thumbnailColours(m_state));
}

void frmMain::chooseFromGallery(const QString& name)
{
    m_ui->filSource->selectNames({name});
    fileListClicked();
}

// As Convert or Batch Conversion in the main window, whichever the selection enables there.
void frmMain::convertFromGallery(const QStringList& names)
{
    m_ui->filSource->selectNames(names);
    fileListClicked();
    if (m_commands.convert || m_commands.batch)
        convert();
}

} // namespace brantel
