#pragma once
// The palette choice dialog: several palette files match a picture's palette index and the
// user takes one, tries one on the preview first, or falls back to the default palette. In a
// run of many pictures the answer can be given for every picture of the index.

#include "engine/host.h"
#include "engine/state.h"
#include "run_palette_choices.h"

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

    // Lists the matches in the order given, the first selected, and waits for the user,
    // modal and owned by no window, naming the open picture. The choice is left in
    // PalettePath; closing the dialog without one leaves PalettePath as it was and answers
    // false. With a run's answers, an answer given for every picture of the picture's
    // palette index is taken without asking, and the user may give one.
    static bool choose(State& s, Host& host, frmPreviewToolbar& preview, const QStringList& matches,
                       RunPaletteChoices* run = nullptr);

private:
    frmPalSelect(State& s, Host& host, frmPreviewToolbar& preview);

    void showPicture(bool offerForTheRun);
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
