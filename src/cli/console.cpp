/*
 * Writes problem lines and a replaceable status line to stderr. A status has no line end, so the
 * cursor stays behind it; m_statusOnScreen records that, and whole lines are written only after it
 * has been erased.
 */
#include "console.h"

#include "engine/shown_text.h"
#include "platform/console_facts.h"
#include "stream_output.h"

#include <cstdio>

namespace brantel::cli {

namespace {

// Carriage return, then erase to the end of the line.
constexpr char kEraseLine[] = "\r\033[K";

} // namespace

Console::Console(bool statusWanted) : m_statusShown(statusWanted && errorOutputIsTerminal()) {}

// Only the address is kept, so `lines` must outlive the console.
Console::Console(QStringList& lines) : m_statusShown(false), m_collected(&lines) {}

Console::~Console()
{
    clearStatus();
}

void Console::problem(const QString& subject, const QString& text)
{
    clearStatus();
    const QString line = withControlsEscaped(subject + QStringLiteral(": ") + text);
    if (m_collected)
        m_collected->append(line);
    else
        writeText(stderr, line + u'\n');
}

void Console::writeLines(const QStringList& lines)
{
    // Joining no lines gives an empty string, which would still print a blank line.
    if (lines.isEmpty())
        return;
    clearStatus();
    writeText(stderr, lines.join(u'\n') + u'\n');
}

void Console::status(const QString& text)
{
    if (!m_statusShown)
        return;
    writeText(stderr, kEraseLine + text);
    m_statusOnScreen = true;
}

void Console::clearStatus()
{
    if (!m_statusOnScreen)
        return;
    writeText(stderr, kEraseLine);
    m_statusOnScreen = false;
}

} // namespace brantel::cli
