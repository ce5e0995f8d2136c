#include "frmPreviewToolbar.h"

#include "picture_box.h"
#include "platform/twips.h"
#include "platform/window_frames.h"
#include "platform/window_kinds.h"
#include "show_preview.h"

#include <QLabel>

#include <algorithm>
#include <cstdlib>

namespace brantel {

namespace {

constexpr int kInnerWidthTwips = 4575;
constexpr int kInnerHeightTwips = 3495;

// A bitmap stored top row first has a negative height; its picture is as high as any other.
int pictureLength(int pixels)
{
    return int(std::min<qint64>(std::abs(qint64(pixels)), QWIDGETSIZE_MAX));
}

} // namespace

frmPreviewToolbar::frmPreviewToolbar(State& s, Host& host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_state(s), m_host(host), m_picture(new PictureBox(this)),
      m_status(new QLabel(this))
{
    makeToolWindow(*this, Border::Sizable);
    setObjectName(QStringLiteral("frmPreviewToolbar"));
    setWindowTitle(tr("Preview"));
    m_picture->setObjectName(QStringLiteral("Picture1"));
    const TwipsPerPixel twips = screenTwipsPerPixel();
    resize(twipsToPixels(kInnerWidthTwips, twips.x), twipsToPixels(kInnerHeightTwips, twips.y));
    // A hidden window gets its resize events when shown; Picture1 fills it from the start.
    m_picture->setGeometry(rect());
    connectViewer();
}

void frmPreviewToolbar::fitToPicture(int widthPixels, int heightPixels)
{
    m_zoom.reset();
    sizeToPicture(widthPixels, heightPixels);
}

// The inside is Picture1 with its border round the picture; the window manager's frame,
// whatever its size, comes on top, and all of it stays inside the available area.
void frmPreviewToolbar::sizeToPicture(int widthPixels, int heightPixels)
{
    const QSize border = m_picture->size() - m_picture->innerSize();
    const QSize largest =
        availableArea(*this).size().shrunkBy(frameMarginsOf(*this, parentWidget()));
    QSize inside = QSize(pictureLength(widthPixels), pictureLength(heightPixels)) + border;
    if (largest.isValid()) // no screen, no bound
        inside = inside.boundedTo(largest);
    resize(width(), inside.height());
    resize(inside.width(), height());
    keepInsideAvailableArea(*this, parentWidget());
}

QSize frmPreviewToolbar::pictureBoxPixels() const
{
    return m_picture->innerSize();
}

void frmPreviewToolbar::showImage(QImage image, QSize copySize)
{
    m_image = std::move(image);
    const Zoom shown = zoom();
    m_picture->show(m_image, copySize, shown.isFit() ? 1 : shown.factor);
    showMark();
    showCaption();
    repaint();
}

void frmPreviewToolbar::resizeEvent(QResizeEvent*)
{
    m_picture->setGeometry(rect());
    showStatus();
    if (!m_state.PictureFile.isEmpty())
        ShowPreview(m_state, m_host, *this);
}

} // namespace brantel
