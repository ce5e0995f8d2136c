// The preview window as a viewer: zoom steps, the pixel under the pointer and the marked
// palette index. All of it reads the picture in memory; nothing is written for it.

#include "engine/picture_pixels.h"
#include "frmPreviewToolbar.h"
#include "picture_box.h"
#include "pixel_inspector.h"
#include "show_preview.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace brantel {

namespace {

QSize pictureSize(const PictureRecord& picture)
{
    return {picture.biWidth, int(std::min<qint64>(std::abs(qint64(picture.biHeight)), INT_MAX))};
}

} // namespace

void frmPreviewToolbar::connectViewer()
{
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setAutoFillBackground(true);
    m_status->setMargin(2);
    m_status->hide();
    setFocusPolicy(Qt::StrongFocus);
    connect(m_picture, &PictureBox::pointerMoved, this, &frmPreviewToolbar::pointerMoved);
    connect(m_picture, &PictureBox::zoomWheel, this, &frmPreviewToolbar::zoomBy);
    showCaption();
}

Zoom frmPreviewToolbar::zoom() const
{
    if (m_zoom)
        return *m_zoom;
    return m_state.ResizeFit ? Zoom{1} : Zoom::fit();
}

// With "Resize Window to Fit" the window takes the zoomed picture's size, as far as it
// may; otherwise it keeps its size and the picture scrolls.
void frmPreviewToolbar::setZoom(Zoom chosen)
{
    m_zoom = chosen;
    showCaption();
    if (!showsPicture())
        return;
    const QSize picture = pictureSize(m_state.BitmapHeader);
    if (m_state.ResizeFit && !chosen.isFit())
        sizeToPicture(picture.width() * chosen.factor, picture.height() * chosen.factor);
    ShowPreview(m_state, m_host, *this);
}

void frmPreviewToolbar::zoomBy(int steps)
{
    Zoom next = zoom();
    for (; steps > 0; --steps)
        next = zoomedIn(next, fitScale());
    for (; steps < 0; ++steps)
        next = zoomedOut(next, fitScale());
    setZoom(next);
}

// How large "fit" draws the picture's pixels: the smaller of the two stretches.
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
        zoomBy(1);
        break;
    case Qt::Key_Minus:
        zoomBy(-1);
        break;
    case Qt::Key_0:
        setZoom(Zoom{1});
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

// A stretched image is mapped back to the picture's own pixels.
void frmPreviewToolbar::pointerMoved(std::optional<QPoint> imagePoint)
{
    std::optional<std::uint8_t> index;
    QPoint pixel;
    if (imagePoint && showsPicture()) {
        pixel = *imagePoint;
        if (zoom().isFit()) {
            const QSize picture = pictureSize(m_state.BitmapHeader);
            const QSize box = m_image.size();
            pixel = QPoint(int(qint64(pixel.x()) * picture.width() / std::max(box.width(), 1)),
                           int(qint64(pixel.y()) * picture.height() / std::max(box.height(), 1)));
        }
        index = pixelIndexAt(m_state.BitmapHeader, m_state.IsWindowsBitmap, pixel.x(), pixel.y());
    }
    m_pointed = index ? pixelText(pixel, *index, m_state.PaletteTable[*index]) : QString();
    emit pointedIndex(index ? std::optional<int>(*index) : std::nullopt);
    showStatus();
}

void frmPreviewToolbar::toggleMark(int index)
{
    if (m_marked == index || !showsPicture()) {
        endMark();
        return;
    }
    m_marked = index;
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
    showStatus();
}

QString frmPreviewToolbar::statusText() const
{
    QStringList parts;
    if (!m_pointed.isEmpty())
        parts << m_pointed;
    if (!m_markText.isEmpty())
        parts << m_markText;
    return parts.join(QStringLiteral("   "));
}

// Over the bottom of the picture, above any scroll bar, shown only while it has something
// to say.
void frmPreviewToolbar::showStatus()
{
    const QString text = statusText();
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    const QWidget* view = m_picture->viewport();
    const QRect inside(view->mapTo(this, QPoint(0, 0)), view->size());
    const int height = m_status->sizeHint().height();
    m_status->setGeometry(inside.left(), inside.bottom() + 1 - height, inside.width(), height);
    m_status->raise();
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
