#include "frmMain.h"

#include "conversion/frmConvert.h"
#include "dialogs/frmAbout.h"
#include "engine/palette_file.h"
#include "palette_tools/frmPalToolbar.h"
#include "platform/file_lookup.h"
#include "platform/window_frames.h"
#include "preview/frmPreviewToolbar.h"
#include "settings.h"
#include "ui_frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenuBar>

#include <algorithm>

namespace brantel {

namespace {

// Only a visible ordinary file counts; sub-folders and hidden files do not.
bool holdsAFile(const QString& folder)
{
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
        if (!isHiddenName(files.nextFileInfo().fileName()))
            return true;
    }
    return false;
}

// A path box holds what was typed: text completed from its entries would run the folder
// check on folders the user never named. Nor does a long path widen the window.
void setUpPathBoxes(const QWidget& window)
{
    constexpr int shortestShown = 24; // characters
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        box->setCompleter(nullptr);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(shortestShown);
    }
}

// Alt and the letter of a menu opens that menu, also where a button's caption marks the
// same letter.
void leaveMenuAccessKeysToTheMenuBar(const QMenuBar& bar, const QWidget& window)
{
    QList<QKeySequence> menuKeys;
    for (const QAction* menu : bar.actions())
        menuKeys.append(QKeySequence::mnemonic(menu->text()));
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (menuKeys.contains(button->shortcut()))
            button->setShortcut({});
    }
}

// A tool window the window manager minimised along with the main window would, shown
// minimised, take the main window down again.
void showOrHide(QWidget& window, bool shown)
{
    if (shown)
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.setVisible(shown);
}

} // namespace

frmMain::frmMain(State& s, Host& host, ProgramFolders folders, DocumentLauncher& launcher,
                 QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::frmMain>()), m_state(s), m_host(host),
      m_folders(std::move(folders)), m_launcher(launcher), m_browseDialogs(s, this)
{
    m_ui->setupUi(this);
    setUpPathBoxes(*this);
    leaveMenuAccessKeysToTheMenuBar(*m_ui->menubar, *this);
    QAction* separator = m_ui->mnuFile->insertSeparator(m_ui->mnuExit);
    separator->setObjectName(QStringLiteral("mnuFileSeperator"));
    // The conversion dialog and the tool windows live, hidden when not wanted, until shut-down.
    m_convert = new frmConvert(
        m_state, m_host, [this] { return m_ui->filSource->folder(); },
        [this] { return m_ui->lstDest->currentText(); }, this);
    m_palette = new frmPalToolbar(m_state, this);
    m_preview = new frmPreviewToolbar(m_state, m_host, this);
    connectSelection();
    connectCommands();
    connectDrops();
    // The preview's pixel under the pointer is outlined in the palette; a palette cell
    // clicked marks its pixels in the preview.
    connect(m_preview, &frmPreviewToolbar::pointedIndex, m_palette, &frmPalToolbar::outlineEntry);
    connect(m_palette, &frmPalToolbar::cellClicked, m_preview, &frmPreviewToolbar::toggleMark);
    connect(m_palette, &frmPalToolbar::escapePressed, m_preview, &frmPreviewToolbar::endMark);
    // A tool window closed by its close box is switched off, as its check box would be;
    // one closed as the program ends keeps its option for the next start.
    const auto switchOff = [this](QCheckBox* option) {
        return [this, option] {
            if (!m_closing)
                option->setChecked(false);
        };
    };
    connect(m_palette, &frmPalToolbar::closed, m_ui->chkPal, switchOff(m_ui->chkPal));
    connect(m_preview, &frmPreviewToolbar::closed, m_ui->chkPrev, switchOff(m_ui->chkPrev));
}

// The About window has no owner to take it along. A palette box that has the focus is left as
// the window goes, and its handlers must not run on a window half destroyed.
frmMain::~frmMain()
{
    for (QComboBox* box : {m_ui->lstPalette, m_ui->lstDefault}) {
        box->disconnect(this);
        box->lineEdit()->disconnect(this);
    }
    delete m_about;
}

void frmMain::load()
{
    readSettings(m_state, m_folders);
    checkSourceFolder();
    fillBoxes();
    loadDefaultPalette();
    setCheckBoxes();
}

void frmMain::setPaletteLabel(const QString& path)
{
    m_ui->lblPalFile->setText(path);
    const QString reason = paletteReasonOf(m_state);
    m_ui->lblPalFile->setToolTip(reason.isEmpty() || path != m_state.PalettePath
                                     ? path
                                     : tr("%1\nChosen: %2").arg(path, reason));
}

void frmMain::checkSourceFolder()
{
    if (!holdsAFile(m_state.SourceDir))
        m_state.SourceDir = m_folders.program;
}

void frmMain::loadDefaultPalette()
{
    m_state.PalettePath = m_state.DefaultPalette;
    LoadPalette(m_state, m_host);
    setPaletteLabel(m_state.PalettePath);
}

// Checking a box runs its click action as a user's click would; unchecked boxes stay as
// they were made.
void frmMain::setCheckBoxes()
{
    m_ui->chkPal->setChecked(m_state.ShowPal);
    m_ui->chkPrev->setChecked(m_state.ShowPrev);
    m_ui->chkAutoPrev->setChecked(m_state.AutoPrev);
    m_ui->chkAutoPal->setChecked(m_state.AutoPal);
    m_ui->chkResize->setChecked(m_state.ResizeFit);
    m_ui->chkSearch->setChecked(m_state.Search);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    closeOtherWindows();
    writeSettings(m_state);
    event->accept();
}

// topLevelWidgets() lists the windows in no particular order; none of them needs another
// to close first.
void frmMain::closeOtherWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState().testFlag(Qt::WindowMinimized))
        showToolWindows(false);
    else if (windowState() == Qt::WindowNoState)
        showToolWindows(true);
}

// The window manager places the main window and frames it; the tool windows follow.
void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_toolWindowsPlaced) {
        m_toolWindowsPlaced = true;
        whenFirstExposed(*this, [this] { placeWindows(); });
    }
}

// Every frame inside the available area; the tool windows beside the main window, on the
// side with room for them (moving the main window to the screen's left edge if that makes
// room), the palette above the preview, so that neither covers it.
void frmMain::placeWindows()
{
    constexpr int gap = 8;
    const QRect area = availableArea(*this);
    QRect main = movedInside(frameRectOf(*this), area);
    QRect palette = frameRectOf(*m_palette, this);
    QRect preview = frameRectOf(*m_preview, this);
    const int width = std::max(palette.width(), preview.width());
    bool roomOnTheRight = main.right() + gap + width <= area.right();
    const bool roomOnTheLeft = main.left() - gap - width >= area.left();
    // A main window in the middle of a small screen goes to its left edge to make room.
    if (!roomOnTheRight && !roomOnTheLeft &&
        area.left() + main.width() + gap + width <= area.right()) {
        main.moveLeft(area.left());
        roomOnTheRight = true;
    }
    if (main != frameRectOf(*this))
        moveFrameTo(*this, main.topLeft());
    const int left =
        roomOnTheRight || !roomOnTheLeft ? main.right() + 1 + gap : main.left() - gap - width;
    palette =
        movedInside(palette.translated(left - palette.left(), main.top() - palette.top()), area);
    moveFrameTo(*m_palette, palette.topLeft());
    preview.moveTo(left, palette.bottom() + 1 + gap);
    moveFrameTo(*m_preview, movedInside(preview, area).topLeft());
}

void frmMain::showToolWindows(bool shown)
{
    if (m_state.ShowPal)
        showOrHide(*m_palette, shown);
    if (m_state.ShowPrev)
        showOrHide(*m_preview, shown);
}

} // namespace brantel
