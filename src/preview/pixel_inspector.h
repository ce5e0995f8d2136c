#pragma once
// The preview's status line: the pixel under the pointer, and the palette index marked
// in the picture with the number of pixels that use it.

#include "engine/state.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <cstdint>

namespace brantel {

// "x 12, y 5: index 7, R 255 G 0 B 0, #FF0000"
QString pixelText(QPoint pixel, std::uint8_t index, const PaletteEntry& colour);
// "Index 7 marked: 120 pixels"
QString markText(std::uint8_t index, std::int64_t pixels);

// A colour that stands out against the entry's own, for its pixels to blink in.
QColor markColour(const PaletteEntry& entry);

} // namespace brantel
