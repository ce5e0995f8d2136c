#pragma once
// Picture1 of the preview window: a bordered box whose drawing stays until it is
// cleared or drawn over, whatever repaints happen in between. A picture drawn larger
// than its own size gets scroll bars where it does not fit; at its own size or stretched
// it is clipped, as it always was.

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
    void clear();
    // Draws the top-left `size` pixels of `image` at the top-left corner, each pixel
    // `factor` screen pixels wide and high, without smoothing.
    void show(const QImage& image, QSize size, int factor);

    // Makes every pixel of this palette index blink in the given colour; nothing stops it.
    void markIndex(std::optional<int> index, QColor colour = {});

signals:
    // The pointer is over this point of the drawn image (in its pixels), or has left.
    void pointerMoved(std::optional<QPoint> imagePoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

signals:
    // Ctrl and the wheel: one step in (positive) or out (negative).
    void zoomWheel(int steps);

private:
    void layOutScrollBars();
    void rebuildMarked();
    QSize drawnSize() const;

    QImage m_image;
    QImage m_marked; // m_image with the marked index in the mark colour
    QSize m_size;
    int m_factor = 1;
    std::optional<int> m_markIndex;
    QColor m_markColour;
    bool m_blinkOn = false;
    bool m_layingOut = false;
    int m_wheelTurned = 0; // of the wheel with Ctrl, less the whole steps zoomed
    QTimer m_blink;
};

} // namespace brantel
