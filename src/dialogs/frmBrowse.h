#pragma once
// The folder browse dialog. The caller sets the caption and BrowsePath, shows it with
// exec() and reads BrowsePath back: the chosen folder, or empty after Cancel.

#include "browse_dialog.h"

#include <memory>

namespace Ui {
class frmBrowse;
}

namespace brantel {

class frmBrowse : public BrowseDialog {
    Q_OBJECT

public:
    explicit frmBrowse(State& s, QWidget* parent = nullptr);
    ~frmBrowse() override;

protected:
    void activate() override;

private:
    std::unique_ptr<Ui::frmBrowse> m_ui;
};

} // namespace brantel
