#pragma once
// The program's one folder browse dialog, one file browse dialog and one save-as dialog. Each is
// made on first use and then kept, hidden, by the main window, so that its lists stay where the
// last use left them whichever window opens it next. A use follows the hand-over of the
// shared state: the caller's values go into BrowsePath, BrowseFile and BrowsePattern, the
// dialog runs modally over the calling window, and the choice comes back in BrowsePath
// (and BrowseFile), empty when the user cancelled.

#include "engine/state.h"

#include <QString>

class QWidget;

namespace brantel {

class frmBrowse;
class frmFileBrowse;
class frmSave;

class BrowseDialogs {
public:
    BrowseDialogs(State& s, QWidget* keeper) : m_state(s), m_keeper(keeper) {}

    // Opens at the folder `start`.
    void browseFolder(QWidget* owner, const QString& caption, const QString& start);
    // Opens at the folder part of `start` and lists the files matching `pattern`.
    void browseFile(QWidget* owner, const QString& caption, const QString& start,
                    const QString& pattern);
    // The save-as dialog: a name typed or picked, which may be new.
    void browseFileName(QWidget* owner, const QString& caption, const QString& start,
                        const QString& pattern);

private:
    // Makes the dialog on its first use.
    template <class Dialog> void showOver(Dialog*& kept, QWidget* owner, const QString& caption);

    State& m_state;
    QWidget* m_keeper;
    frmBrowse* m_folder = nullptr;
    frmFileBrowse* m_file = nullptr;
    frmSave* m_save = nullptr;
};

} // namespace brantel
