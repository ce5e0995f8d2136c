#pragma once
// How the engine reaches the real windows of the desktop program.

#include "engine/host.h"
#include "engine/state.h"
#include "platform/busy_pointer.h"

namespace brantel {

class frmConvert;
class frmMain;

class DesktopHost : public Host {
public:
    explicit DesktopHost(State& s) : m_state(s) {}

    // The windows exist from here on; before, only message boxes and the pointer work.
    void attach(frmMain& main) { m_main = &main; }

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    void setBusy(bool busy) override { setBusyPointer(busy); }
    ProgressSink* conversionProgress() override;
    void updatePaletteWindow() override;
    void fitPreviewWindow(int widthPixels, int heightPixels) override;
    void setPaletteLabel(const QString& path) override;
    bool choosePalette(const QStringList& matches) override;

private:
    frmConvert* runningConversion() const;

    State& m_state;
    frmMain* m_main = nullptr;
};

} // namespace brantel
