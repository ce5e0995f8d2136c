// The preview window as a viewer: zoom steps, the pixel under the pointer and the marked
// palette index. All of it reads the picture in memory; nothing is written for it.

#include "engine/picture_pixels.h"
#include "engine/preview_image.h"
#include "frmPreviewToolbar.h"
#include "picture_box.h"
#include "pixel_inspector.h"
#include "platform/window_frames.h"
#include "preview_geometry.h"
#include "show_preview.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace brantel {

void frmPreviewToolbar::connectViewer()
{
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setMargin(2);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_picture, &PictureBox::pointerMoved, this, &frmPreviewToolbar::pointerMoved);
    connect(m_picture, &PictureBox::zoomWheel, this,
            [this](int steps, QPoint viewPoint) { zoomBy(steps, viewPoint, KeptBy::Window); });
    showCaption();
}

Zoom frmPreviewToolbar::zoom() const
{
    if (m_zoom)
        return *m_zoom;
    return m_state.ResizeFit ? Zoom::times(1) : Zoom::stretch();
}

// With "Resize Window to Fit" the window takes the zoomed picture's size, as far as it
// may; otherwise it keeps its size and the picture scrolls.
void frmPreviewToolbar::setZoom(Zoom chosen)
{
    m_zoom = chosen;
    showCaption();
    if (!showsPicture())
        return;
    if (m_state.ResizeFit && chosen.isFactor()) {
        const QSize picture = pictureSize(m_state.BitmapHeader);
        fitToPicture(picture.width(), picture.height());
    }
    ShowPreview(m_state, m_host, *this);
}

// The picture's point under `viewPoint` stays under it as far as scrolling can keep it
// there, and for the wheel by moving the window for the rest: with "Resize Window to Fit"
// the window grows to show what scrolling would.
void frmPreviewToolbar::zoomBy(int steps, QPoint viewPoint, KeptBy keptBy)
{
    const QSize picture = pictureSize(m_state.BitmapHeader);
    const QPointF kept =
        picturePointAt(m_picture->drawingPoint(viewPoint), picture, m_picture->drawnRect());
    Zoom next = zoom();
    for (; steps > 0; --steps)
        next = zoomedIn(next, fitScale());
    for (; steps < 0; ++steps)
        next = zoomedOut(next, fitScale());
    setZoom(next);
    if (!next.isFactor() || !showsPicture())
        return;
    const QPoint wanted = scrollToKeep(kept, viewPoint, picture, m_picture->drawnRect());
    m_picture->scrollTo(wanted);
    const QPoint left = wanted - m_picture->drawingPoint({0, 0});
    if (keptBy == KeptBy::Window && !left.isNull())
        moveFrameInsideFreeArea(frameRectOf(*this, parentWidget()).topLeft() - left);
}

// Keys zoom around the middle of what is shown, the window staying where it is.
void frmPreviewToolbar::zoomByKey(int steps)
{
    zoomBy(steps, m_picture->viewport()->rect().center(), KeptBy::Scrolling);
}

// How large fit draws the picture's pixels: the smaller of the two stretches.
double frmPreviewToolbar::fitScale() const
{
    const QSize picture = pictureSize(m_state.BitmapHeader);
    const QSize box = pictureBoxPixels();
    if (picture.isEmpty())
        return 1.0;
    return std::min(double(box.width()) / picture.width(), double(box.height()) / picture.height());
}

void frmPreviewToolbar::resizeFitSwitched()
{
    if (!showsPicture())
        showCaption();
}

// The picture in memory is the one on show only while a preview holds it.
bool frmPreviewToolbar::showsPicture() const
{
    return !m_state.PictureFile.isEmpty() && !m_image.isNull();
}

void frmPreviewToolbar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomByKey(1);
        break;
    case Qt::Key_Minus:
        zoomByKey(-1);
        break;
    case Qt::Key_0:
        setZoom(Zoom::times(1));
        break;
    case Qt::Key_Escape:
        endMark();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// A fitted or stretched image was made from the picture by the stretch's own mapping, so
// the same mapping leads back to the picture's pixel.
void frmPreviewToolbar::pointerMoved(std::optional<QPoint> imagePixel)
{
    std::optional<std::uint8_t> index;
    QPoint pixel;
    if (imagePixel && showsPicture()) {
        const QSize picture = pictureSize(m_state.BitmapHeader);
        const QSize image = m_picture->copiedSize();
        pixel = zoom().isFactor()
                    ? *imagePixel
                    : QPoint(stretchedSource(imagePixel->x(), image.width(), picture.width()),
                             stretchedSource(imagePixel->y(), image.height(), picture.height()));
        index = pixelIndexAt(m_state.BitmapHeader, m_state.IsWindowsBitmap, pixel.x(), pixel.y());
    }
    m_pointed = index ? pixelText(pixel, *index, m_state.PaletteTable[*index]) : QString();
    emit pointedIndex(index ? std::optional<int>(*index) : std::nullopt);
    m_status->setText(statusText());
}

// With no picture on show, showMark() ends the mark at once.
void frmPreviewToolbar::toggleMark(int index)
{
    m_marked = m_marked == index ? std::nullopt : std::make_optional(index);
    showMark();
}

void frmPreviewToolbar::endMark()
{
    m_marked.reset();
    showMark();
}

// Counted again on every draw: a new picture has its own pixels of the index.
void frmPreviewToolbar::showMark()
{
    if (m_marked && !showsPicture())
        m_marked.reset();
    if (m_marked) {
        const auto index = std::uint8_t(*m_marked);
        m_markText =
            markText(index, pixelsOfIndex(m_state.BitmapHeader, m_state.IsWindowsBitmap, index));
        m_picture->markIndex(index, markColour(m_state.PaletteTable[index]));
    } else {
        m_markText.clear();
        m_picture->markIndex(std::nullopt);
    }
    m_status->setText(statusText());
}

QString frmPreviewToolbar::statusText() const
{
    QStringList lines;
    if (!m_pointed.isEmpty())
        lines << m_pointed;
    if (!m_markText.isEmpty())
        lines << m_markText;
    return lines.join(u'\n');
}

void frmPreviewToolbar::showEvent(QShowEvent* event)
{
    showCaption();
    QWidget::showEvent(event);
}

void frmPreviewToolbar::showCaption()
{
    setWindowTitle(tr("Preview") + QStringLiteral(" - ") + zoomText(zoom()));
}

} // namespace brantel
