#include "picture_box.h"

#include "preview_geometry.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace brantel {

namespace {

constexpr int kBlinkIntervalMs = 400;

} // namespace

PictureBox::PictureBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    m_blink.setInterval(kBlinkIntervalMs);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_blinkOn = !m_blinkOn;
        viewport()->update();
    });
}

void PictureBox::show(const QImage& image, QSize copied, const QRect& drawn)
{
    m_image = image;
    m_copied = copied.boundedTo(image.size());
    m_drawn = m_copied.isEmpty() ? QRect() : drawn;
    rebuildMarked();
    layOutScrollBars();
    viewport()->update();
    pointAgain();
}

// Kept on the screen, so that a window moved under a pointer that stayed finds the pixel
// that came under it; what scrolled out of the viewport is under no pointer.
void PictureBox::pointAgain()
{
    if (!m_pointer)
        return;
    const QPoint viewPoint = viewport()->mapFromGlobal(*m_pointer);
    emit pointerMoved(viewport()->rect().contains(viewPoint)
                          ? imagePixelAt(drawingPoint(viewPoint), m_copied, m_drawn)
                          : std::nullopt);
}

void PictureBox::scrollContentsBy(int dx, int dy)
{
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    pointAgain();
}

void PictureBox::markIndex(std::optional<int> index, QColor colour)
{
    m_markIndex = index;
    m_markColour = colour;
    m_blinkOn = index.has_value();
    if (index)
        m_blink.start();
    else
        m_blink.stop();
    rebuildMarked();
    viewport()->update();
}

// The image holds the picture's own indices, so recolouring one entry marks its pixels.
void PictureBox::rebuildMarked()
{
    m_marked = QImage();
    if (!m_markIndex || m_image.format() != QImage::Format_Indexed8 ||
        *m_markIndex >= m_image.colorCount())
        return;
    m_marked = m_image;
    m_marked.setColor(*m_markIndex, m_markColour.rgb());
}

// Decided from the whole inside, so that a bar shown or hidden does not decide it again:
// each bar where the drawing reaches past the inside left beside the other bar.
void PictureBox::layOutScrollBars()
{
    if (m_layingOut)
        return;
    const QScopedValueRollback<bool> layingOut(m_layingOut, true);
    const QSize inner = innerSize();
    const QSize reach(std::max(m_drawn.right() + 1, 0), std::max(m_drawn.bottom() + 1, 0));
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = reach.width() > inner.width();
    const bool down = reach.height() > inner.height() - (across ? barWidth : 0);
    across = across || (down && reach.width() > inner.width() - barWidth);
    setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize view = viewport()->size();
    const int step = m_copied.isEmpty() ? 1 : std::max(m_drawn.width() / m_copied.width(), 1);
    horizontalScrollBar()->setRange(0, std::max(reach.width() - view.width(), 0));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(step);
    verticalScrollBar()->setRange(0, std::max(reach.height() - view.height(), 0));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(step);
}

QPoint PictureBox::scrolled() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QPoint PictureBox::drawingPoint(QPoint viewPoint) const
{
    return viewPoint + scrolled();
}

void PictureBox::scrollTo(QPoint offset)
{
    horizontalScrollBar()->setValue(offset.x());
    verticalScrollBar()->setValue(offset.y());
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(backgroundRole()));
    if (m_image.isNull() || m_drawn.isEmpty())
        return;
    const QImage& shown = m_blinkOn && !m_marked.isNull() ? m_marked : m_image;
    painter.drawImage(m_drawn.translated(-scrolled()), shown, QRect(QPoint(0, 0), m_copied));
}

// The viewport's size changes with the bars.
void PictureBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layOutScrollBars();
}

// The box's own size: whether bars are needed at all.
bool PictureBox::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    if (event->type() == QEvent::Resize)
        layOutScrollBars();
    return handled;
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer = event->globalPosition().toPoint();
    pointAgain();
    QAbstractScrollArea::mouseMoveEvent(event);
}

bool PictureBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        m_pointer.reset();
        emit pointerMoved(std::nullopt);
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void PictureBox::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A touchpad turns in small parts of a notch; they add up to whole steps.
    m_wheelTurned += event->angleDelta().y();
    const int steps = m_wheelTurned / QWheelEvent::DefaultDeltasPerStep;
    m_wheelTurned -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        emit zoomWheel(steps, event->position().toPoint());
    event->accept();
}

} // namespace brantel
