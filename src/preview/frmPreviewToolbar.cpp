#include "frmPreviewToolbar.h"

#include "picture_box.h"
#include "show_preview.h"

#include <QLabel>

#include <cstdlib>

namespace brantel {

namespace {

constexpr int kInnerWidthTwips = 4575;
constexpr int kInnerHeightTwips = 3495;
// The window's frame and caption and Picture1's border.
constexpr int kFrameWidthTwips = 180;
constexpr int kFrameHeightTwips = 420;

// A bitmap stored top row first has a negative height; its picture is as high as any other.
int outerPixels(int picturePixels, int frameTwips, double twipsPerPixel)
{
    const double pictureTwips = double(std::abs(qint64(picturePixels))) * twipsPerPixel;
    return twipsToPixels(pictureTwips + frameTwips, twipsPerPixel);
}

} // namespace

frmPreviewToolbar::frmPreviewToolbar(State& s, Host& host, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(s), m_host(host), m_picture(new PictureBox(this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("frmPreviewToolbar"));
    setWindowTitle(tr("Preview"));
    m_picture->setObjectName(QStringLiteral("Picture1"));
    resize(twipsToPixels(kInnerWidthTwips, m_twips.x), twipsToPixels(kInnerHeightTwips, m_twips.y));
    // A hidden window gets its resize events when shown; Picture1 fills it from the start.
    m_picture->setGeometry(rect());
    connectViewer();
}

void frmPreviewToolbar::fitToPicture(int widthPixels, int heightPixels)
{
    m_zoom.reset();
    sizeToPicture(widthPixels, heightPixels);
}

void frmPreviewToolbar::sizeToPicture(int widthPixels, int heightPixels)
{
    // Only a shown window knows its frame; before that the whole outer size is inside.
    const QSize frame = frameGeometry().size() - size();
    resize(width(), outerPixels(heightPixels, kFrameHeightTwips, m_twips.y) - frame.height());
    resize(outerPixels(widthPixels, kFrameWidthTwips, m_twips.x) - frame.width(), height());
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
