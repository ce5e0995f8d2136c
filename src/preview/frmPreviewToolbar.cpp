#include "frmPreviewToolbar.h"

#include "picture_box.h"
#include "pixel_inspector.h"
#include "platform/caption_room.h"
#include "platform/twips.h"
#include "platform/window_frames.h"
#include "platform/window_kinds.h"
#include "preview_geometry.h"
#include "show_preview.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cstdlib>

namespace brantel {

namespace {

constexpr int kInnerWidthTwips = 4575;
constexpr int kInnerHeightTwips = 3495;
constexpr int kStatusLines = 2;
constexpr int kLeastPictureRows = 16;

// A bitmap stored top row first has a negative height; its picture is as high as any other.
int pictureLength(qint64 pixels)
{
    return int(std::min<qint64>(std::abs(pixels), QWIDGETSIZE_MAX));
}

} // namespace

frmPreviewToolbar::frmPreviewToolbar(State& s, Host& host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_state(s), m_host(host), m_picture(new PictureBox(this)),
      m_status(new QLabel(this))
{
    makeToolWindow(*this, Border::Sizable);
    setObjectName(QStringLiteral("frmPreviewToolbar"));
    m_picture->setObjectName(QStringLiteral("Picture1"));
    connectViewer();
    makeRoomFor({});
    const TwipsPerPixel twips = screenTwipsPerPixel();
    resize(twipsToPixels(kInnerWidthTwips, twips.x), twipsToPixels(kInnerHeightTwips, twips.y));
    // A hidden window gets its resize events when shown; Picture1 fills it from the start.
    layOut();
}

// Picture1 above the status line, which keeps its room whether it says anything or not.
void frmPreviewToolbar::layOut()
{
    const int status = statusHeight();
    m_picture->setGeometry(0, 0, width(), std::max(height() - status, 0));
    m_status->setGeometry(0, m_picture->height(), width(), status);
}

int frmPreviewToolbar::statusHeight() const
{
    return kStatusLines * m_status->fontMetrics().lineSpacing() + 2 * m_status->margin();
}

// Wide enough for the picture's longest pixel and mark texts and for the caption with the
// widest zoom; high enough for the status line and a few rows of picture.
void frmPreviewToolbar::makeRoomFor(QSize picture)
{
    int statusWidth = 0;
    if (!picture.isEmpty()) {
        const QPoint last(picture.width() - 1, picture.height() - 1);
        const QFontMetrics metrics = m_status->fontMetrics();
        statusWidth = std::max(metrics.horizontalAdvance(pixelText(last, 255, {255, 255, 255, 0})),
                               metrics.horizontalAdvance(
                                   markText(255, qint64(picture.width()) * picture.height()))) +
                      2 * m_status->margin();
    }
    const QString widestCaption = tr("Preview") + QStringLiteral(" - ") + zoomText(Zoom::stretch());
    const int captionWidth = captionRoom(*this, widestCaption);
    const QSize border = m_picture->size() - m_picture->innerSize();
    setMinimumSize(std::max(statusWidth, captionWidth),
                   statusHeight() + border.height() + kLeastPictureRows);
}

void frmPreviewToolbar::fitToPicture(int widthPixels, int heightPixels)
{
    makeRoomFor({widthPixels, pictureLength(heightPixels)});
    const Zoom shown = zoom();
    const int factor = shown.isFactor() ? shown.factor : 1;
    sizeToPicture(qint64(widthPixels) * factor, qint64(heightPixels) * factor);
}

// The screen's available area, less the main window: a fitted preview never covers it.
QRect frmPreviewToolbar::freeArea() const
{
    const QRect area = availableArea(*this);
    const QWidget* main = parentWidget();
    if (!main || !main->isVisible())
        return area;
    return freeAreaBeside(area, frameRectOf(*main), frameRectOf(*this, main).topLeft());
}

// The inside is Picture1 with its border round the picture and the status line below; the
// window manager's frame, whatever its size, comes on top, and all of it stays inside the
// free area.
void frmPreviewToolbar::sizeToPicture(qint64 widthPixels, qint64 heightPixels)
{
    const QSize border = m_picture->size() - m_picture->innerSize();
    const QSize largest = freeArea().size().shrunkBy(frameMarginsOf(*this, parentWidget()));
    QSize inside = QSize(pictureLength(widthPixels), pictureLength(heightPixels)) + border +
                   QSize(0, statusHeight());
    if (largest.isValid()) // no screen, no bound
        inside = inside.boundedTo(largest);
    resize(width(), inside.height());
    resize(inside.width(), height());
    moveFrameInsideFreeArea(frameRectOf(*this, parentWidget()).topLeft());
}

// As near `topLeft` as the free area lets the whole frame be.
void frmPreviewToolbar::moveFrameInsideFreeArea(QPoint topLeft)
{
    const QRect frame = frameRectOf(*this, parentWidget());
    const QRect inFree = movedInside(frame.translated(topLeft - frame.topLeft()), freeArea());
    if (inFree.topLeft() != frame.topLeft())
        moveFrameTo(*this, inFree.topLeft());
}

QSize frmPreviewToolbar::pictureBoxPixels() const
{
    return m_picture->innerSize();
}

// A new picture starts at its top-left corner; the same one drawn again (resized, zoomed,
// in other colours) keeps its scroll.
void frmPreviewToolbar::showImage(QImage image, QSize copySize)
{
    const QString picture = m_state.PictureFolder + u'/' + m_state.PictureFile;
    if (picture != m_shownPicture) {
        m_shownPicture = picture;
        m_picture->scrollTo({0, 0});
    }
    m_image = std::move(image);
    const Zoom shown = zoom();
    m_picture->show(m_image, copySize, placedInBox(shown, copySize, pictureBoxPixels()));
    showMark();
    showCaption();
    repaint();
}

void frmPreviewToolbar::resizeEvent(QResizeEvent*)
{
    layOut();
    if (!m_state.PictureFile.isEmpty())
        ShowPreview(m_state, m_host, *this);
}

void frmPreviewToolbar::moveEvent(QMoveEvent*)
{
    m_picture->pointAgain();
}

void frmPreviewToolbar::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace brantel
