#pragma once
// Picture1 of the preview window: a bordered box whose drawing stays until it is
// cleared or drawn over, whatever repaints happen in between. A drawing larger than the
// box gets scroll bars where it does not fit.

#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>

#include <optional>

namespace brantel {

class PictureBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QSize innerSize() const { return contentsRect().size(); }
    // Draws the top-left `copied` pixels of `image` over `drawn` (in the box's own pixels,
    // before scrolling), without smoothing.
    void show(const QImage& image, QSize copied, const QRect& drawn);
    const QRect& drawnRect() const { return m_drawn; }
    QSize copiedSize() const { return m_copied; }

    // The point of the drawing at a point of the viewport, scrolled or not.
    QPoint drawingPoint(QPoint viewPoint) const;
    void scrollTo(QPoint offset);

    // Says the pixel under the pointer again, when something other than the pointer moved:
    // a new drawing (another zoom, say), a scroll, or the window.
    void pointAgain();

    // Makes every pixel of this palette index blink in the given colour; nothing stops it.
    void markIndex(std::optional<int> index, QColor colour = {});

signals:
    // The pointer is over this pixel of the drawn image, or has left it.
    void pointerMoved(std::optional<QPoint> imagePixel);
    // Ctrl and the wheel: steps in (positive) or out (negative) around this viewport point.
    void zoomWheel(int steps, QPoint viewPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layOutScrollBars();
    void rebuildMarked();
    QPoint scrolled() const;

    QImage m_image;
    QImage m_marked; // m_image with the marked index in the mark colour
    QSize m_copied;
    QRect m_drawn;
    std::optional<QPoint> m_pointer; // over the viewport, where it last moved on the screen
    std::optional<int> m_markIndex;
    QColor m_markColour;
    bool m_blinkOn = false;
    bool m_layingOut = false;
    int m_wheelTurned = 0; // of the wheel with Ctrl, less the whole steps zoomed
    QTimer m_blink;
};

} // namespace brantel
