#include "console_host.h"

#include "translated_text.h"

namespace brantel::cli {

ConsoleHost::ConsoleHost(State& s, Console& console, HostAnswers answers)
    : m_state(s), m_console(console), m_answers(answers)
{}

void ConsoleHost::setSubject(const QString& file)
{
    m_file = file;
    m_subject = file;
}

// Nobody is there to answer a question: it is reported and answered No.
MessageAnswer ConsoleHost::messageBox(const QString& text, const QString&, MessageButtons buttons,
                                      MessageIcon)
{
    m_console.problem(m_subject, text);
    if (buttons == MessageButtons::YesNo)
        return MessageAnswer::No;
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

// The command line's flag answers whether a Windows bitmap is opened.
bool ConsoleHost::confirmOpenWindowsBitmap()
{
    if (m_answers.openWindowsBitmaps)
        return true;
    m_console.problem(m_subject, tr("This file is a standard bitmap file. It is not opened "
                                    "without --allow-windows-bitmaps."));
    return false;
}

// Palette messages that follow are about this palette file as well as the picture.
void ConsoleHost::setPaletteLabel(const QString& path)
{
    m_subject = path.isEmpty()
                    ? tr("%1 (no palette file matches, and no --palette is given)").arg(m_file)
                    : tr("%1 (palette %2)").arg(m_file, path);
}

bool ConsoleHost::choosePalette(const QStringList& matches)
{
    if (m_answers.onSeveral == OnSeveral::Default) {
        m_state.PalettePath = m_state.DefaultPalette;
        return true;
    }
    m_state.PalettePath = matches.first();
    if (m_answers.onSeveral == OnSeveral::NotGiven)
        m_console.problem(m_file, tr("%1 palette files match; the first, %2, is used "
                                     "(--on-several first|default chooses).")
                                      .arg(matches.size())
                                      .arg(matches.first()));
    return true;
}

} // namespace brantel::cli
