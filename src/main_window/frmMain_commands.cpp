// The commands of the main window, their menu items and the option check boxes.

#include "conversion/frmConvert.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmInfo.h"
#include "dialogs/frmOptions.h"
#include "frmMain.h"
#include "import_window/frmImport.h"
#include "palette_tools/frmColour.h"
#include "palette_tools/frmPalToolbar.h"
#include "preview/frmPreviewToolbar.h"
#include "ui_frmMain.h"

namespace brantel {

void frmMain::connectCommands()
{
    connect(m_ui->cmdConvert, &QPushButton::clicked, this, &frmMain::convert);
    connect(m_ui->mnuConvert, &QAction::triggered, this, &frmMain::convert);
    connect(m_ui->cmdBatch, &QPushButton::clicked, this, &frmMain::convert);
    connect(m_ui->mnuBatch, &QAction::triggered, this, &frmMain::convert);
    connect(m_ui->mnuOpen, &QAction::triggered, this, &frmMain::preview);
    connect(m_ui->cmdInfo, &QPushButton::clicked, this, &frmMain::showInfo);
    connect(m_ui->mnuInfo, &QAction::triggered, this, &frmMain::showInfo);
    connect(m_ui->cmdPalette, &QPushButton::clicked, this, &frmMain::showPaletteEditor);
    connect(m_ui->mnuPalette, &QAction::triggered, this, &frmMain::showPaletteEditor);
    connect(m_ui->mnuOptions, &QAction::triggered, this, &frmMain::showOptions);
    connect(m_ui->mnuAbout, &QAction::triggered, this, &frmMain::showAbout);
    connect(m_ui->mnuImport, &QAction::triggered, this, &frmMain::showImport);
    connect(m_ui->mnuGallery, &QAction::triggered, this, &frmMain::showGallery);
    connect(m_ui->cmdExit, &QPushButton::clicked, this, &frmMain::close);
    connect(m_ui->mnuExit, &QAction::triggered, this, &frmMain::close);

    // toggled, not clicked: checking a box from code runs its action as a click would.
    connect(m_ui->chkPal, &QCheckBox::toggled, this, &frmMain::showPaletteClicked);
    connect(m_ui->chkPrev, &QCheckBox::toggled, this, &frmMain::showPreviewClicked);
    connect(m_ui->chkAutoPrev, &QCheckBox::toggled, this,
            [this](bool checked) { m_state.AutoPrev = checked; });
    connect(m_ui->chkAutoPal, &QCheckBox::toggled, this, &frmMain::autoPaletteClicked);
    connect(m_ui->chkResize, &QCheckBox::toggled, this, &frmMain::resizeToFitClicked);
    connect(m_ui->chkSearch, &QCheckBox::toggled, this, [this](bool checked) {
        m_state.Search = checked;
        recolourGallery();
    });
}

// A single picture and a batch are the same run over SelectedFiles.
void frmMain::convert()
{
    m_convert->exec();
    setCommandStates(afterConversion(m_commands));
}

void frmMain::showInfo()
{
    frmInfo info(m_state, this);
    info.exec();
}

void frmMain::showPaletteEditor()
{
    frmColour editor(m_state, m_host, *m_preview, m_browseDialogs, this);
    editor.exec();
}

void frmMain::showOptions()
{
    frmOptions options(m_state, m_host, m_browseDialogs, this);
    options.exec();
}

// One About window at a time: choosing About again brings the open one up.
void frmMain::showAbout()
{
    if (!m_about)
        m_about = new frmAbout(m_host, m_folders.readme(), m_launcher);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void frmMain::showImport()
{
    frmImport dialog(m_state, m_host, {m_ui->filSource->folder(), m_ui->lstDest->currentText()},
                     this);
    dialog.exec();
}

void frmMain::showPaletteClicked(bool checked)
{
    m_state.ShowPal = checked;
    showToolWindow(*m_palette, checked);
}

// Auto Preview and Resize keep their checks and flags while they are disabled.
void frmMain::showPreviewClicked(bool checked)
{
    m_state.ShowPrev = checked;
    m_ui->chkAutoPrev->setEnabled(checked);
    m_ui->chkResize->setEnabled(checked);
    setCommandStates(withPreviewButton(m_commands, checked));
    showToolWindow(*m_preview, checked);
}

void frmMain::autoPaletteClicked(bool checked)
{
    m_state.AutoPal = checked;
    m_ui->chkSearch->setEnabled(checked);
    recolourGallery();
}

void frmMain::resizeToFitClicked(bool checked)
{
    m_state.ResizeFit = checked;
    m_preview->resizeFitSwitched();
    if (checked && !m_state.PictureFile.isEmpty())
        m_preview->fitToPicture(m_state.BitmapHeader.biWidth, m_state.BitmapHeader.biHeight);
}

// A window manager keeps a tool window above its main window only if it manages the main
// window when the tool window comes: at start-up the main window is shown first. A tool
// window just shown must not keep the focus from the main window.
void frmMain::showToolWindow(QWidget& window, bool shown)
{
    if (!shown) {
        window.hide();
        return;
    }
    show();
    window.show();
    raise();
    activateWindow();
}

void frmMain::setCommandStates(const CommandStates& states)
{
    m_commands = states;
    m_ui->cmdOpen->setEnabled(states.previewButton);
    m_ui->mnuOpen->setEnabled(states.previewMenu);
    m_ui->cmdConvert->setEnabled(states.convert);
    m_ui->mnuConvert->setEnabled(states.convert);
    m_ui->cmdBatch->setEnabled(states.batch);
    m_ui->mnuBatch->setEnabled(states.batch);
    m_ui->cmdInfo->setEnabled(states.info);
    m_ui->mnuInfo->setEnabled(states.info);
}

} // namespace brantel
