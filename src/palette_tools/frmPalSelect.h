#pragma once
// The palette choice dialog: several palette files match a picture's palette index and the
// user takes one, tries one on the preview first, or falls back to the default palette.

#include "engine/host.h"
#include "engine/state.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class frmPalSelect;
}

namespace brantel {

class frmPreviewToolbar;

class frmPalSelect : public QDialog {
    Q_OBJECT

public:
    ~frmPalSelect() override;

    // Lists the matches in the order given and waits for the user, modal and owned by no
    // window. The choice is left in PalettePath; closing the dialog without one leaves
    // PalettePath as it was.
    static void choose(State& s, Host& host, frmPreviewToolbar& preview,
                       const QStringList& matches);

private:
    frmPalSelect(State& s, Host& host, frmPreviewToolbar& preview);

    void selectionChanged();
    void previewSelected();
    void takeSelected();
    void takeDefault();
    QString selectedPath() const;

    std::unique_ptr<Ui::frmPalSelect> m_ui;
    State& m_state;
    Host& m_host;
    frmPreviewToolbar& m_preview;
};

} // namespace brantel
