/*
 * Sizes and paints one cell of the sheet: the highlight, the thumbnail in its frame, the focus
 * border and the name. cellSize and paint rely on the same margins, so a change to one layout
 * needs the same change in the other.
 */
#include "thumbnail_delegate.h"

#include "thumbnail.h"

#include <QPainter>

#include <algorithm>

namespace brantel {

namespace {

constexpr int kMargin = 4;

// Small thumbnails leave room below them for a name of eight characters or digits.
int shortNameWidth(const QFontMetrics& font)
{
    return font.horizontalAdvance(QStringLiteral("00000000.bmp"));
}

} // namespace

QSize ThumbnailDelegate::cellSize(const QFontMetrics& font) const
{
    // The three margins of the height lie above the frame, between frame and name, and below the
    // name: a side of 128 with a font 16 high gives 128 + 12 + 16 = 156.
    return {std::max(m_side, shortNameWidth(font)) + 2 * kMargin,
            m_side + 3 * kMargin + font.height()};
}

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return cellSize(option.fontMetrics);
}

void ThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    // The cell is wider than the frame, more so when the short name sets its width, so the frame
    // is centred.
    const QRect frame(option.rect.left() + (option.rect.width() - m_side) / 2,
                      option.rect.top() + kMargin, m_side, m_side);
    // A thumbnail made at another size shows at this one until it is made again.
    const QImage image = index.data(Qt::DecorationRole).value<QImage>();
    if (!image.isNull()) {
        // An image of 64 x 32 in a frame of 128 is shown at 128 x 64.
        QRect shown(QPoint(), thumbnailSize(image.size(), m_side));
        shown.moveCenter(frame.center());
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(shown, image);
    }
    painter->setPen(option.palette.color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
    // smaller rectangle.
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }

    // QRect::bottom() is the last row inside the frame, so 1 is added to get below it.
    const QRect text(option.rect.left() + kMargin, frame.bottom() + 1 + kMargin,
                     option.rect.width() - 2 * kMargin, option.fontMetrics.height());
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(
        text, Qt::AlignHCenter | Qt::AlignTop,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideMiddle, text.width()));
    painter->restore();
}

} // namespace brantel
