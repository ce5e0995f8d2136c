#pragma once
// What the engine asks of the windows around it. The desktop program answers with
// its real windows, the command-line tool with console output and flags, and the
// tests with a recorder. The engine never includes a widget header.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace brantel {

// YesNoCancel asks about one file; YesToAllNoToAllCancel asks once for many files.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesToAllNoToAllCancel };
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No, YesToAll, NoToAll };

// The conversion dialog's progress bars. Present only while a conversion runs.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setProgressTotal(std::int32_t bytes) = 0;
    virtual void incOpenProgress(std::int16_t bytesRead) = 0;
    virtual void incProgress(std::int16_t bytesWritten) = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // An empty title stands for the program's title.
    virtual MessageAnswer messageBox(const QString& text, const QString& title,
                                     MessageButtons buttons, MessageIcon icon) = 0;
    // A host without the pointer or the window concerned leaves these undone.
    virtual void setBusy(bool) {}

    // Non-null exactly while the conversion dialog is the active window.
    virtual ProgressSink* conversionProgress() { return nullptr; }

    // The palette window repaints its cells and caption from the shared state.
    virtual void updatePaletteWindow() {}
    // The preview window takes the outer size that fits a picture of this many pixels.
    virtual void fitPreviewWindow(int /*widthPixels*/, int /*heightPixels*/) {}
    // The main window's current-palette label.
    virtual void setPaletteLabel(const QString& /*path*/) {}
    // The engine's one question: whether to open a standard Windows bitmap. Asked with a
    // Yes/No message box unless the host answers it another way.
    virtual bool confirmOpenWindowsBitmap();
    // Several palette files match: the user chooses. The choice is left in
    // PalettePath (a match, or DefaultPalette); PalettePath is untouched, and the answer
    // false, if the user closes the choice without deciding.
    virtual bool choosePalette(const QStringList& matches) = 0;
};

// Keeps the busy pointer on for one scope.
class BusyPointer {
public:
    explicit BusyPointer(Host& host) : m_host(host) { m_host.setBusy(true); }
    ~BusyPointer() { m_host.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Host& m_host;
};

} // namespace brantel
