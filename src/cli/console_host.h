#pragma once
// The engine's host on a console: message boxes become lines on stderr about the file
// being worked on, and questions are answered from the command line's flags.

#include "console.h"
#include "engine/host.h"
#include "engine/state.h"

namespace brantel::cli {

// What the palette choice dialog would be answered when several palette files match.
enum class OnSeveral {
    NotGiven, // the first match, with a note
    First,
    Default,
};

struct HostAnswers {
    bool openWindowsBitmaps = false;
    OnSeveral onSeveral = OnSeveral::NotGiven;
};

class ConsoleHost : public Host {
public:
    ConsoleHost(State& s, Console& console, HostAnswers answers);

    // The file that the next messages are about.
    void setSubject(const QString& file);

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    void setPaletteLabel(const QString& path) override;
    bool confirmOpenWindowsBitmap() override;
    bool choosePalette(const QStringList& matches) override;

private:
    State& m_state;
    Console& m_console;
    HostAnswers m_answers;
    QString m_file;
    QString m_subject;
};

} // namespace brantel::cli
