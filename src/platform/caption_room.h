#pragma once
// How wide a window must be for the window manager to show its caption whole.

#include <QString>

class QWidget;

namespace brantel {

// The caption's width in a bold title font, with room beside it for the window's icon
// and close button. An estimate: the window manager's theme is not known here.
int captionRoom(const QWidget& window, const QString& caption);

} // namespace brantel
