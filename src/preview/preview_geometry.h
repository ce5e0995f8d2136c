#pragma once
// Where the preview draws a picture and which picture pixel is under a point: one set of
// rules for drawing, inspecting and zooming around the pointer.

#include "engine/state.h"
#include "preview_zoom.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

namespace brantel {

// The picture's pixels across and down; a bitmap stored top row first has a negative height.
QSize pictureSize(const PictureRecord& picture);

// The largest size of the picture's proportions that fits the box, at least a pixel each
// way while the box has room.
QSize letterboxed(QSize picture, QSize box);

// Where the `copied` pixels the drawing was given land in the box, before scrolling: at
// the top-left corner times a factor, centred for fit (already at its size), or over the
// whole box for stretch (already at its size).
QRect placedInBox(Zoom zoom, QSize copied, QSize box);

// The pixel of an image of `imageSize` drawn over `drawn` that shows at `point`, or none
// outside the drawing.
std::optional<QPoint> imagePixelAt(QPoint point, QSize imageSize, const QRect& drawn);

// The same point with its fraction: where in the picture, in its pixels, `point` falls.
QPointF picturePointAt(QPointF point, QSize picture, const QRect& drawn);

// How far to scroll a drawing over `drawn` so that `picturePoint` comes under `viewPoint`.
QPoint scrollToKeep(QPointF picturePoint, QPointF viewPoint, QSize picture, const QRect& drawn);

// The part of `area` beside `occupied` (to its right, left, below or above) that holds
// `at`, the largest where several do; where none does, the largest part; all of `area`
// where `occupied` leaves nothing free.
QRect freeAreaBeside(const QRect& area, const QRect& occupied, QPoint at);

} // namespace brantel
