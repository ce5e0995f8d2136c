#pragma once
// The engine's host during an import from the desktop: the program's message boxes and
// pointer, and the palette choice dialog when several palette files match, working on the
// import's own state so that the main window's palette, label and picture stay as they were.

#include "engine/host.h"
#include "engine/state.h"
#include "palette_tools/run_palette_choices.h"

namespace brantel {

class frmPreviewToolbar;

class ImportHost : public Host {
public:
    ImportHost(State& runState, Host& program, frmPreviewToolbar& preview)
        : m_state(runState), m_program(program), m_preview(preview)
    {}

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override
    {
        return m_program.messageBox(text, title, buttons, icon);
    }
    void setBusy(bool busy) override { m_program.setBusy(busy); }
    ProgressSink* conversionProgress() override { return nullptr; }
    void updatePaletteWindow() override {}
    void fitPreviewWindow(int, int) override {}
    void setPaletteLabel(const QString&) override {}
    bool choosePalette(const QStringList& matches) override;

private:
    State& m_state;
    Host& m_program;
    frmPreviewToolbar& m_preview;
    RunPaletteChoices m_choices; // a host serves one import run
};

} // namespace brantel
