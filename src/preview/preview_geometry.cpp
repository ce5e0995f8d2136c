/*
 * Converts between picture pixels, the drawing before scrolling and points of the viewport.
 * Nothing is kept between calls: the mappings take the drawn rectangle as an argument, so they
 * agree only when given the same one. picturePointAt and scrollToKeep work as a pair around a
 * zoom: the first reads a point off the old rectangle, the second finds it in the new one.
 */
#include "preview_geometry.h"

#include "engine/preview_image.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace brantel {

QSize pictureSize(const PictureRecord& picture)
{
    // Widened before abs because -2147483648 has no positive int; the cap then gives 2147483647.
    return {picture.biWidth, int(std::min<qint64>(std::abs(qint64(picture.biHeight)), INT_MAX))};
}

QSize letterboxed(QSize picture, QSize box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {0, 0};
    const QSize scaled = picture.scaled(box, Qt::KeepAspectRatio);
    // A 1000 by 1 picture in a 100 by 100 box scales to 100 by 0, which is raised to 100 by 1.
    return scaled.expandedTo({1, 1}).boundedTo(box);
}

QRect placedInBox(Zoom zoom, QSize copied, QSize box)
{
    switch (zoom.kind) {
    case Zoom::Kind::Fit:
        return {QPoint((box.width() - copied.width()) / 2, (box.height() - copied.height()) / 2),
                copied};
    case Zoom::Kind::Stretch:
        return {QPoint(0, 0), copied};
    case Zoom::Kind::Factor:
        break;
    }
    return {QPoint(0, 0), copied * zoom.factor};
}

std::optional<QPoint> imagePixelAt(QPoint point, QSize imageSize, const QRect& drawn)
{
    if (imageSize.isEmpty() || !drawn.contains(point))
        return std::nullopt;
    const QPoint in = point - drawn.topLeft();
    return QPoint(stretchedSource(in.x(), drawn.width(), imageSize.width()),
                  stretchedSource(in.y(), drawn.height(), imageSize.height()));
}

QPointF picturePointAt(QPointF point, QSize picture, const QRect& drawn)
{
    if (drawn.isEmpty())
        return {};
    const QPointF in = point - drawn.topLeft();
    return {in.x() * picture.width() / drawn.width(), in.y() * picture.height() / drawn.height()};
}

QPoint scrollToKeep(QPointF picturePoint, QPointF viewPoint, QSize picture, const QRect& drawn)
{
    if (picture.isEmpty())
        return {};
    // Picture point 2.5 of 10 pixels drawn 80 wide lies at 20; under view point 10 that needs a
    // scroll of 10. The result may be negative or past the scroll range, and the caller deals with
    // the rest.
    const QPointF at(picturePoint.x() * drawn.width() / picture.width(),
                     picturePoint.y() * drawn.height() / picture.height());
    return (at + drawn.topLeft() - viewPoint).toPoint();
}

QRect freeAreaBeside(const QRect& area, const QRect& occupied, QPoint at)
{
    // The strips overlap at the corners. QRect's right and bottom are the last pixels inside,
    // hence the steps of one.
    const std::array sides{
        QRect(QPoint(occupied.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(occupied.left() - 1, area.bottom())),
        QRect(QPoint(area.left(), occupied.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), occupied.top() - 1)),
    };
    const auto largest = [&](bool holdingAt) {
        std::optional<QRect> best;
        for (const QRect& side : sides) {
            const QRect free = side.intersected(area);
            const qint64 size = qint64(free.width()) * free.height();
            // Strictly larger, so of equal strips the earlier in the list wins.
            if (!free.isEmpty() && (!holdingAt || free.contains(at)) &&
                (!best || size > qint64(best->width()) * best->height()))
                best = free;
        }
        return best;
    };
    return largest(true).value_or(largest(false).value_or(area));
}

} // namespace brantel
