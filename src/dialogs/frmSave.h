#pragma once
// The save-as dialog: a folder and a file name, which may be new. The caller sets the
// caption, BrowsePath (a path whose folder part is where the lists open) and BrowsePattern,
// shows it and reads back BrowsePath (the folder) and BrowseFile (the name as typed); both
// are empty after Cancel or a close from the title bar. The name box starts empty at every use.

#include "browse_dialog.h"

#include <memory>

namespace Ui {
class frmSave;
}

namespace brantel {

class frmSave : public FileBrowseDialog {
    Q_OBJECT

public:
    explicit frmSave(State& s, QWidget* parent = nullptr);
    ~frmSave() override;

protected:
    void activate() override;

private:
    void handBackName();

    std::unique_ptr<Ui::frmSave> m_ui;
};

} // namespace brantel
