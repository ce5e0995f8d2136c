#pragma once
// Builders for bitmaps of every palette layout: the headers of any information header
// size, a colour table of any length, and rows packed at 1, 4 or 8 bits a pixel.

#include "engine/state.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace brantel::testing {

struct PaletteBitmapFields {
    std::int32_t infoSize = 40; // 12, 16, 40, 52, 56, 64, 108 or 124
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::int16_t bitCount = 8;
    std::int32_t compression = 0;
    QList<PaletteEntry> colours;
    std::int32_t clrUsed = -1;      // -1: as many as `colours`
    std::int32_t gapAfterTable = 0; // bytes between the colour table and the pixels
};

QByteArray paletteBitmapFile(const PaletteBitmapFields& fields, const QByteArray& pixels);

// Rows in stored order, each packed leftmost pixel in the high bits and padded to 4 bytes.
QByteArray packedRows(const QList<QList<int>>& rows, int bitCount);

// `count` entries (i * 40, 250 - i * 30, i * 7 + 1, flags) with the given flags.
QList<PaletteEntry> distinctColours(int count, std::uint8_t flags = 0);

} // namespace brantel::testing
