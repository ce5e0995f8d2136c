#pragma once
// Windows on the desktop by their frames: the window manager adds a frame of its own size
// around what the program draws, and every frame is kept inside the screen's available area
// (the screen less its panels).

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace brantel {

// The available area of the screen the window is on.
QRect availableArea(const QWidget& window);

// The frame the window manager put round the window; until the window is framed (or where
// no window manager runs) the frame of `framed`, a window already shown, stands in for it.
QMargins frameMarginsOf(const QWidget& window, const QWidget* framed = nullptr);

// The window's frame on the screen, frame margins as frameMarginsOf gives them.
QRect frameRectOf(const QWidget& window, const QWidget* framed = nullptr);

// `frame` moved as little as possible to lie inside `area`; one larger than the area keeps
// its top-left corner inside, so that its caption stays within reach.
QRect movedInside(QRect frame, const QRect& area);

// Puts the frame's top-left corner, not the inside's, at `topLeft`, whatever the frame's size.
void moveFrameTo(QWidget& window, QPoint topLeft);

// Runs `action` once, when the window is first on the screen: by then the window manager
// has framed and placed it.
void whenFirstExposed(QWidget& window, std::function<void()> action);

} // namespace brantel
