#pragma once
// The file browse dialog. The caller sets the caption, BrowsePath (a path whose folder
// part is where the lists open), BrowsePattern and BrowseFile, shows it with exec() and
// reads back BrowsePath (the folder) and BrowseFile (the name chosen, or empty).

#include "browse_dialog.h"
#include "engine/state.h"

#include <memory>

namespace Ui {
class frmFileBrowse;
}

namespace brantel {

class frmFileBrowse : public BrowseDialog {
    Q_OBJECT

public:
    explicit frmFileBrowse(State& s, QWidget* parent = nullptr);
    ~frmFileBrowse() override;

    // Cancel and Escape.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void activate();
    void handBackFile();

    State& m_state;
    std::unique_ptr<Ui::frmFileBrowse> m_ui;
};

} // namespace brantel
