#pragma once
// The engine's host during an import from the desktop: the program's message boxes and
// pointer, and the palette choice dialog when several palette files match, working on the
// import's own state so that the main window's palette, label and picture stay as they were.
// The choice's Preview shows the original being imported in a preview window of the
// import's own.

#include "engine/host.h"
#include "engine/state.h"
#include "palette_tools/run_palette_choices.h"

#include <memory>

class QWidget;

namespace brantel {

class frmPreviewToolbar;

class ImportHost : public Host {
public:
    // The choice's preview window belongs to `dialog`.
    ImportHost(State& runState, Host& program, QWidget& dialog);
    ~ImportHost() override;

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override
    {
        return m_program.messageBox(text, title, buttons, icon);
    }
    void setBusy(bool busy) override { m_program.setBusy(busy); }
    // Only while the original is opened for the choice's preview.
    void fitPreviewWindow(int widthPixels, int heightPixels) override;
    bool choosePalette(const QStringList& matches) override;

private:
    bool openOriginal();
    void showInColoursOf(const QString& palette);

    State& m_state;
    Host& m_program;
    QWidget& m_dialog;
    State m_shown; // the original, in the colours the choice tries
    std::unique_ptr<frmPreviewToolbar> m_preview;
    RunPaletteChoices m_choices; // a host serves one import run
};

} // namespace brantel
