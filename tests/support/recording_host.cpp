#include "recording_host.h"

namespace brantel::testing {

void RecordingProgress::setProgressTotal(std::int32_t bytes)
{
    totals.append(bytes);
}

void RecordingProgress::incOpenProgress(std::int16_t bytesRead)
{
    openBytes += bytesRead;
    ++calls;
}

void RecordingProgress::incProgress(std::int16_t bytesWritten)
{
    writtenBytes += bytesWritten;
    ++calls;
}

MessageAnswer RecordingHost::messageBox(const QString& text, const QString& title,
                                        MessageButtons buttons, MessageIcon icon)
{
    calls.append(QStringLiteral("messageBox:") + text);
    messages.append({text, title, buttons, icon});
    if (!answers.isEmpty())
        return answers.takeFirst();
    const bool asksYes = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
    return asksYes ? MessageAnswer::Yes : MessageAnswer::Ok;
}

void RecordingHost::setBusy(bool busy)
{
    // Balanced calls bring the depth back to where it started.
    busyDepth += busy ? 1 : -1;
    calls.append(QStringLiteral("busy:%1").arg(busy ? 1 : 0));
}

ProgressSink* RecordingHost::conversionProgress()
{
    // Null tells the caller that no conversion is there to report to.
    return converting ? &progress : nullptr;
}

void RecordingHost::updatePaletteWindow()
{
    calls.append(QStringLiteral("updatePaletteWindow"));
}

void RecordingHost::fitPreviewWindow(int widthPixels, int heightPixels)
{
    calls.append(QStringLiteral("fit:%1x%2").arg(widthPixels).arg(heightPixels));
}

void RecordingHost::setPaletteLabel(const QString& path)
{
    calls.append(QStringLiteral("paletteLabel:") + path);
}

bool RecordingHost::choosePalette(const QStringList& matches)
{
    calls.append(QStringLiteral("choosePalette:") + matches.join(u'|'));
    return onChoosePalette && onChoosePalette(matches);
}

QStringList RecordingHost::messageTexts() const
{
    QStringList texts;
    for (const RecordedMessage& m : messages)
        texts.append(m.text);
    return texts;
}

} // namespace brantel::testing
