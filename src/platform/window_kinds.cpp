#include "window_kinds.h"

#include <QEvent>
#include <QWidget>

namespace brantel {

namespace {

constexpr Qt::WindowFlags kCaptionAndClose =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Some window managers give every utility window and dialog a minimise button whatever
// its flags say; none gives one to a toolbar. The type is read when the window is mapped:
// it is set once the native window exists, just before each showing, since a dialog kept
// between uses gets a new native window when it is shown again (a new owner, say).
class ToolbarTypeOnShow : public QObject {
public:
    explicit ToolbarTypeOnShow(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show) {
            // Set again, not only kept: the attribute is applied when it changes.
            m_window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
            m_window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void makeToolWindow(QWidget& window, Border border)
{
    Qt::WindowFlags flags = Qt::Tool | kCaptionAndClose;
    if (border == Border::Fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window.setWindowFlags(flags);
    leaveOutMinimiseAndMaximise(window);
}

void leaveOutMinimiseAndMaximise(QWidget& window)
{
    new ToolbarTypeOnShow(window);
}

} // namespace brantel
