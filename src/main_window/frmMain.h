#pragma once
// The main window: the source and destination folders, the picture list, the palette
// folder and default palette, the option check boxes and the commands. It loads the
// conversion dialog and the two tool windows at start-up and closes every other window
// when it closes.

#include "command_states.h"
#include "dialogs/browse_dialogs.h"
#include "engine/host.h"
#include "engine/state.h"
#include "platform/document_launcher.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QComboBox;

namespace Ui {
class frmMain;
}

namespace brantel {

class frmAbout;
class frmConvert;
class frmGallery;
class frmPalToolbar;
class frmPreviewToolbar;
struct PictureDrop;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    frmMain(State& s, Host& host, ProgramFolders folders, DocumentLauncher& launcher,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up sequence: the settings, the source folder check, the boxes, the
    // default palette and the check boxes, whose actions show the tool windows.
    void load();

    frmConvert& convertWindow() { return *m_convert; }
    frmPalToolbar& paletteWindow() { return *m_palette; }
    frmPreviewToolbar& previewWindow() { return *m_preview; }
    void setPaletteLabel(const QString& path);

protected:
    // The shut-down sequence: the other windows close, the settings are written.
    void closeEvent(QCloseEvent* event) override;
    // Minimising hides the tool windows; restoring shows them again.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Start-up and shut-down (frmMain.cpp).
    void checkSourceFolder();
    void loadDefaultPalette();
    void setCheckBoxes();
    void closeOtherWindows();
    void showToolWindows(bool shown);
    void placeWindows();

    // Folders, the picture list and the preview (frmMain_selection.cpp).
    void connectSelection();
    void fillBoxes();
    void sourceChanged();
    void reportUnreadableOnce(const QString& folder);
    void warnIfFoldersEqual();
    void browseFolder(QComboBox* box, const QString& caption, QString& variable);
    void browseDefaultPalette();
    // A typed path is taken when it is there as `exists` says; `missing` says it is not.
    using PathCheck = bool (QFileInfo::*)() const;
    void whenTyped(QComboBox* box, PathCheck exists, const QString& missing, QString& variable);
    void takeTypedPath(QComboBox* box, PathCheck exists, const QString& missing, QString& variable);
    void fileListClicked();
    void fileListDoubleClicked();
    bool currentIsOpenPicture() const;
    void preview();

    // Files dropped on the picture list and the palette window (frmMain_drops.cpp).
    void connectDrops();
    void takePictureDrop(const PictureDrop& drop);
    void loadDroppedPalette(const QString& path);

    // Commands, menus and check boxes (frmMain_commands.cpp).
    void connectCommands();
    void convert();
    void showInfo();
    void showPaletteEditor();
    void showOptions();
    void showAbout();
    void showImport();
    void showPaletteClicked(bool checked);
    void showPreviewClicked(bool checked);
    void autoPaletteClicked(bool checked);
    void resizeToFitClicked(bool checked);
    void showToolWindow(QWidget& window, bool shown);
    // Every command's button and menu item, as `states` has them.
    void setCommandStates(const CommandStates& states);

    // The gallery of the source folder, and what it hands back (frmMain_gallery.cpp).
    void showGallery();
    void placeGallery();
    void showFolderInGallery();
    void recolourGallery();
    void chooseFromGallery(const QString& name);
    void convertFromGallery(const QStringList& names);

    std::unique_ptr<Ui::frmMain> m_ui;
    State& m_state;
    Host& m_host;
    const ProgramFolders m_folders;
    frmConvert* m_convert;
    frmPalToolbar* m_palette;
    frmPreviewToolbar* m_preview;
    DocumentLauncher& m_launcher;
    BrowseDialogs m_browseDialogs;
    QPointer<frmAbout> m_about;     // while it is open
    QPointer<frmGallery> m_gallery; // while it is open
    CommandStates m_commands;       // as the window shows them
    bool m_toolWindowsPlaced = false;
    bool m_closing = false;     // the shut-down sequence has begun
    QString m_unreadableFolder; // canonical path of the one last reported
};

} // namespace brantel
