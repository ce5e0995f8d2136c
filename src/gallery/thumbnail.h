#pragma once
// A picture file made small: read with the engine's decoders, coloured as a preview would
// colour it, and scaled by the nearest pixel so that pixel art stays crisp. Safe to call
// from any thread: it touches neither the shared state nor a window.

#include "thumbnail_colours.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace brantel {

struct Thumbnail {
    QImage image;    // 8-bit indexed; null when the picture could not be read
    QString problem; // why it could not be read, or why it is in the current palette's colours
};

// The picture's size enlarged or reduced to fit a square of `side` pixels, its shape kept;
// never less than one pixel either way.
QSize thumbnailSize(QSize picture, int side);

// Only the rows the thumbnail shows are read of a picture whose pixels stay in its file.
Thumbnail makeThumbnail(const QString& path, const ThumbnailColours& colours,
                        PaletteCache& palettes, int side);

} // namespace brantel
