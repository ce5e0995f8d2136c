#pragma once
// What the browse dialogs share: a drive and a folder list, and the folder open handed back
// through BrowsePath, empty after Cancel. They are hidden, never unloaded, between uses, and
// closing one from its title bar is a Cancel: a choice the user walked away from is no choice.

#include "engine/state.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>

namespace brantel {

class DriveList;
class FileList;
class FolderList;

class BrowseDialog : public QDialog {
public:
    BrowseDialog(State& s, QWidget* parent) : QDialog(parent), m_state(s) {}

    // Shows the dialog modally over `owner`, a window opened from the one it belongs to,
    // and gives it back to that window afterwards: the dialog outlives `owner`.
    void execOwnedBy(QWidget* owner)
    {
        const QPointer<QWidget> home = parentWidget();
        setParent(owner, windowFlags());
        exec();
        setParent(home, windowFlags());
    }

    // Cancel and Escape.
    void reject() override;

protected:
    // Links the lists and opens them at the program's current folder.
    void setUpLists(DriveList* drives, FolderList* folders);
    // Runs each time the dialog is shown.
    virtual void activate() = 0;
    // OK: the folder open.
    void handBackFolder();

    void showEvent(QShowEvent* event) override;

    // reject() is the Cancel button, which empties the hand-over. Left to QDialog, the
    // title bar would hand back the caller's own values, which the caller takes as a choice.
    void closeEvent(QCloseEvent* event) override
    {
        if (isVisible())
            reject();
        event->accept();
    }

    State& m_state;
    FolderList* m_folders = nullptr;
};

// The file browse and save-as dialogs add a file list: the lists open at the folder part of
// BrowsePath and list BrowsePattern, and a file name comes back in BrowseFile, also empty
// after Cancel.
class FileBrowseDialog : public BrowseDialog {
public:
    using BrowseDialog::BrowseDialog;

    void reject() override;

protected:
    void setUpLists(DriveList* drives, FolderList* folders, FileList* files);
    // The folder part of BrowsePath, when there is one, and BrowsePattern.
    void openAtBrowsePath();
    // OK: the folder open and this name.
    void handBack(const QString& fileName);

private:
    FileList* m_files = nullptr;
};

} // namespace brantel
