#pragma once
// What the file browse and save-as dialogs share: a drive, a folder and a file list that
// open at the folder part of BrowsePath and list BrowsePattern, and a folder and a file
// name handed back through BrowsePath and BrowseFile, both empty after Cancel.

#include "browse_dialog.h"
#include "engine/state.h"

namespace brantel {

class DriveList;
class FileList;
class FolderList;

class FileBrowseDialog : public BrowseDialog {
public:
    FileBrowseDialog(State& s, QWidget* parent) : BrowseDialog(parent), m_state(s) {}

    // Cancel and Escape.
    void reject() override;

protected:
    // Links the lists and opens them at the program's current folder.
    void setUpLists(DriveList* drives, FolderList* folders, FileList* files);
    // Runs each time the dialog is shown.
    virtual void activate() = 0;
    // The folder part of BrowsePath, when there is one, and BrowsePattern.
    void openAtBrowsePath();
    // OK: the folder open and this name.
    void handBack(const QString& fileName);

    void showEvent(QShowEvent* event) override;

    State& m_state;

private:
    FolderList* m_folders = nullptr;
    FileList* m_files = nullptr;
};

} // namespace brantel
