#pragma once
// Writes the picture in memory, in the colours of the current palette, as an 8-bit palette
// PNG: the same indices as the bitmap writer's, top row first, and the palette's 256
// colours in their order, all opaque.

#include "host.h"
#include "platform/whole_file.h"
#include "state.h"

#include <QImage>

namespace brantel {

// The picture's pixels as the written bitmap shows them, with the 256 colours given.
QImage indexedImage(const PictureRecord& picture, bool isWindowsBitmap, const Palette& colours);

// Replaces the file at `path` whole. The caller reports a failure.
[[nodiscard]] FileWriteResult WritePng(State& s, Host& host, const QString& path);

} // namespace brantel
