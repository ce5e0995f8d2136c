#pragma once
// Builders for small picture, palette and bitmap files, byte for byte.

#include "engine/state.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace brantel::testing {

// A game picture file with the given header values and stored pixel bytes.
QByteArray vantorFile(std::int32_t width, std::int32_t height, const QByteArray& pixels,
                      std::int32_t paletteIndex = 7, std::int16_t bitCount = 8);
// The same with a declared stored size that need not match the pixels given.
QByteArray vantorFileDeclaring(std::int32_t width, std::int32_t height, std::int32_t storedSize,
                               const QByteArray& pixels, std::int32_t paletteIndex = 7);

// A palette file: the header, then entry i = (i, 255 - i, i / 2, flags).
QByteArray paletteFileBytes(const QByteArray& header = QByteArray(24, 'H'), std::uint8_t flags = 0);
Palette gradientPalette(std::uint8_t flags = 0);
// A palette file of these entries behind the header.
QByteArray paletteFileOf(const Palette& entries, const QByteArray& header = QByteArray(24, 'H'));

// A palette list file declaring `count` palettes; palette k has index indices[k] and every
// entry i the bytes (i, k, 255 - i, flags(i)).
QByteArray paletteListFile(
    std::uint32_t count, const QList<std::int32_t>& indices,
    const std::function<int(int)>& flags = [](int) { return 0; });

// A standard uncompressed 8-bit bitmap with rows of `rowLength` bytes.
struct BitmapFields {
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::int32_t offBits = 1078;
    std::int32_t infoSize = 40;
    std::int16_t bitCount = 8;
    std::int32_t compression = 0;
    std::int32_t clrUsed = 256;
    std::int32_t pelsPerMeter = 2835; // both axes
    std::int32_t clrImportant = 0;
    std::int32_t sizeImageField = -1; // -1: the size of the pixels given
    std::int32_t fileSizeField = -1;  // -1: the true file size
    QByteArray type = "BM";
};
QByteArray windowsBitmapFile(const BitmapFields& fields, const QByteArray& pixels,
                             const Palette& colours = gradientPalette());

// Bitmaps of every palette layout: the headers of any information header size, a colour
// table of any length, and rows packed at 1, 4 or 8 bits a pixel.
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

QByteArray bytesOf(std::initializer_list<int> values);
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// Every name in the folder, hidden ones too, sorted: what a run left behind.
QStringList allEntries(const QString& folder);

} // namespace brantel::testing
