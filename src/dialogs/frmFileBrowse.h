#pragma once
// The file browse dialog. The caller sets the caption, BrowsePath (a path whose folder
// part is where the lists open), BrowsePattern and BrowseFile, shows it with exec() and
// reads back BrowsePath (the folder) and BrowseFile (the name chosen, or empty).

#include "browse_dialog.h"

#include <memory>

namespace Ui {
class frmFileBrowse;
}

namespace brantel {

class frmFileBrowse : public FileBrowseDialog {
    Q_OBJECT

public:
    explicit frmFileBrowse(State& s, QWidget* parent = nullptr);
    ~frmFileBrowse() override;

protected:
    void activate() override;

private:
    std::unique_ptr<Ui::frmFileBrowse> m_ui;
};

} // namespace brantel
