/*
 * Places windows by their outer frames. Margins come from the native window, or from a window
 * already framed while its own are null, and widen the geometry to the frame. A caller shifts that
 * rectangle with movedInside and applies its corner with moveFrameTo. Work that needs the real
 * frame waits for the first exposure, caught by a one-shot event filter.
 */
#include "window_frames.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace brantel {

namespace {

// Calls its action at the first exposure of the window it watches, then goes.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow* window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt also sends Expose when a window stops being visible, hence the second test.
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            // Taken off before the action runs, so that an exposure the action causes cannot start
            // it again. Deletion is put off because this object is still handling the event.
            m_window->removeEventFilter(this);
            deleteLater();
            m_action();
        }
        return false;
    }

private:
    QWindow* m_window;
    std::function<void()> m_action;
};

int movedInsideAxis(int start, int length, int areaStart, int areaLength)
{
    // In an area from 0 to 1000, a start of 900 with length 300 becomes 700. With length 1200 it
    // would be -200, and the lower bound, applied last, makes it 0.
    const int end = std::min(start + length, areaStart + areaLength);
    return std::max(end - length, areaStart);
}

} // namespace

QRect availableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMarginsOf(const QWidget& window, const QWidget* framed)
{
    const QWindow* handle = window.windowHandle();
    QMargins margins = handle ? handle->frameMargins() : QMargins();
    if (margins.isNull() && framed && framed->windowHandle())
        margins = framed->windowHandle()->frameMargins();
    return margins;
}

QRect frameRectOf(const QWidget& window, const QWidget* framed)
{
    return window.geometry().marginsAdded(frameMarginsOf(window, framed));
}

QRect movedInside(QRect frame, const QRect& area)
{
    frame.moveTo(movedInsideAxis(frame.x(), frame.width(), area.x(), area.width()),
                 movedInsideAxis(frame.y(), frame.height(), area.y(), area.height()));
    return frame;
}

void moveFrameTo(QWidget& window, QPoint topLeft)
{
    window.winId(); // the window manager learns that the position is the frame's
    window.windowHandle()->setFramePosition(topLeft);
}

void whenFirstExposed(QWidget& window, std::function<void()> action)
{
    window.winId();
    // The native window owns the filter as its child, so a window never exposed takes it along
    // when destroyed.
    new FirstExposure(window.windowHandle(), std::move(action));
}

} // namespace brantel
