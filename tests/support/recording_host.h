#pragma once
// A host for engine tests: logs every call in order, answers message boxes from a
// script, and plays the conversion dialog's progress bars when asked to.

#include "engine/host.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace brantel::testing {

struct RecordedMessage {
    QString text;
    QString title;
    MessageButtons buttons;
    MessageIcon icon;
};

class RecordingProgress : public ProgressSink {
public:
    void setProgressTotal(std::int32_t bytes) override;
    void incOpenProgress(std::int16_t bytesRead) override;
    void incProgress(std::int16_t bytesWritten) override;

    QList<std::int32_t> totals;
    std::int64_t openBytes = 0;
    std::int64_t writtenBytes = 0;
    int calls = 0;
};

class RecordingHost : public Host {
public:
    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    void setBusy(bool busy) override;
    ProgressSink* conversionProgress() override;
    void updatePaletteWindow() override;
    void fitPreviewWindow(int widthPixels, int heightPixels) override;
    void setPaletteLabel(const QString& path) override;
    bool choosePalette(const QStringList& matches) override;

    // Answers for the next message boxes, in order; Ok (or Yes) when the script is empty.
    QList<MessageAnswer> answers;
    // Plays the palette choice, answering whether a palette was chosen; without it the
    // choice is closed.
    std::function<bool(const QStringList&)> onChoosePalette;
    // Set to play a running conversion.
    bool converting = false;

    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const;

    QStringList calls; // "messageBox:<text>", "busy:1", "fit:64x32", ...
    QList<RecordedMessage> messages;
    RecordingProgress progress;
    int busyDepth = 0;
};

} // namespace brantel::testing
