#include "desktop_host.h"

#include "conversion/frmConvert.h"
#include "engine/shown_text.h"
#include "main_window/frmMain.h"
#include "palette_tools/frmPalSelect.h"
#include "palette_tools/frmPalToolbar.h"
#include "platform/message_box.h"
#include "preview/frmPreviewToolbar.h"

#include <QApplication>

namespace brantel {

namespace {

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        break;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::YesToAllNoToAllCancel:
        return QMessageBox::YesToAll | QMessageBox::NoToAll | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer answerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::YesToAll:
        return MessageAnswer::YesToAll;
    case QMessageBox::NoToAll:
        return MessageAnswer::NoToAll;
    default:
        return MessageAnswer::Ok;
    }
}

// The message's own line breaks stay as they are; the names in it cannot break it,
// overwrite it or reorder it.
QString shownMessage(const QString& text)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines)
        line = withControlsEscaped(line);
    return lines.join(lineBreak);
}

} // namespace

// Over the window the user is working in: a running conversion's dialog, for instance. A
// message of a conversion run (a question excepted) can be left unshown for the rest of the
// run; the run's list then says it.
MessageAnswer DesktopHost::messageBox(const QString& text, const QString& title,
                                      MessageButtons buttons, MessageIcon icon)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow(); // the About window, for instance
    if (!owner)
        owner = m_main;
    const QString shown = shownMessage(text);
    frmConvert* run = runningConversion();
    if (!run || buttons != MessageButtons::Ok)
        return answerOf(showMessageBox(owner, shown, title, qtButtons(buttons), qtIcon(icon)));
    if (!run->showsMessages()) {
        run->holdMessage(text);
        return MessageAnswer::Ok;
    }
    bool stop = false;
    const QMessageBox::StandardButton answer = showMessageBox(
        owner, shown, title, qtButtons(buttons), qtIcon(icon),
        QCoreApplication::translate("DesktopHost", "Do not show again in this run"), stop);
    if (stop)
        run->stopShowingMessages();
    return answerOf(answer);
}

frmConvert* DesktopHost::runningConversion() const
{
    if (!m_main || !m_main->convertWindow().isConverting())
        return nullptr;
    return &m_main->convertWindow();
}

// While a run goes on and no other dialog stands above the conversion dialog: a preview
// from the palette choice dialog, asked for during the run, does not move the bars.
ProgressSink* DesktopHost::conversionProgress()
{
    frmConvert* run = runningConversion();
    if (run && QApplication::activeModalWidget() == run)
        return run;
    return nullptr;
}

void DesktopHost::updatePaletteWindow()
{
    if (m_main)
        m_main->paletteWindow().repaintCells();
}

void DesktopHost::fitPreviewWindow(int widthPixels, int heightPixels)
{
    if (m_main)
        m_main->previewWindow().fitToPicture(widthPixels, heightPixels);
}

void DesktopHost::setPaletteLabel(const QString& path)
{
    if (m_main)
        m_main->setPaletteLabel(path);
}

// A conversion run keeps the answers given for every picture of an index.
bool DesktopHost::choosePalette(const QStringList& matches)
{
    if (!m_main)
        return false;
    frmConvert* run = runningConversion();
    return frmPalSelect::choose(m_state, *this, m_main->previewWindow(), matches,
                                run ? &run->paletteChoices() : nullptr);
}

} // namespace brantel
