#pragma once
// The game's own picture format.
//
//   offset  size  content
//   0       4     "VNTR" (only the first two letters are tested)
//   4       16    not interpreted
//   20      4     width in pixels, signed
//   24      4     height in pixels, signed
//   28      2     bits per pixel (not used: every pixel is one byte)
//   30      10    not interpreted
//   40      4     S, the number of stored pixel bytes, signed
//   44      S     palette indices, row after row, each row followed by its padding
//   44+S    20    not interpreted
//   64+S    4     the palette index, signed

#include "picture_format.h"

#include <QByteArray>

#include <cstdint>
#include <variant>

namespace brantel {

struct VantorPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int16_t bitCount = 0;
    std::int32_t storedSize = 0; // S as stored
    std::int32_t sizeImage = 0;  // S, or width x height when the padding does not describe rows
    QByteArray pixels;           // the S stored bytes and one zero byte more
    std::int32_t paletteIndex = 0;
};

// The offsets of the table; those after the pixels are counted without S.
inline constexpr qsizetype kVantorWidthOffset = 20; // height and bits per pixel follow
inline constexpr qsizetype kVantorStoredSizeOffset = 40;
inline constexpr qsizetype kVantorHeaderSize = 44; // where the pixels begin
inline constexpr qsizetype kVantorPaletteIndexOffset = 64;
inline constexpr qsizetype kVantorPaletteIndexSize = 4;
inline constexpr qsizetype kVantorPaletteIndexEnd =
    kVantorPaletteIndexOffset + kVantorPaletteIndexSize; // where reading ends
// The bytes between the pixels and the palette index, and all the bytes after the pixels.
inline constexpr qsizetype kVantorGapAfterPixels = kVantorPaletteIndexOffset - kVantorHeaderSize;
inline constexpr qsizetype kVantorTrailerSize = kVantorPaletteIndexEnd - kVantorHeaderSize;

// The bytes each stored row holds beyond the width: S / height - width, rounded to
// the nearest with halves to even; 0 when the stored size is exactly width x height.
std::int64_t storedRowPadding(std::int64_t width, std::int64_t height, std::int64_t storedSize);

// A padding above this does not describe rows: only width x height bytes are pixels.
inline constexpr std::int64_t kLargestRowPadding = 10;

// The fields and checks of a picture given as its 44-byte header and the number of bytes
// that follow, but not the palette index, which lies after the pixels (see below).
std::variant<VantorPicture, PictureProblem> decodeVantorHeader(QByteArrayView header,
                                                               qint64 bodySize);
// Where the palette index begins in the bytes after the header, and how it is read.
inline qint64 vantorPaletteIndexOffset(const VantorPicture& picture)
{
    return qint64(picture.storedSize) + kVantorGapAfterPixels;
}
std::int32_t readVantorPaletteIndex(QByteArrayView indexBytes);

// The fields and checks of a picture given as its 44-byte header and the bytes that follow,
// without taking its pixels (`pixels` stays empty).
std::variant<VantorPicture, PictureProblem> decodeVantorFields(QByteArrayView header,
                                                               QByteArrayView body);

// Takes the file as its 44-byte header and the bytes that follow; the buffer of those
// becomes the pixel array.
std::variant<VantorPicture, PictureProblem> decodeVantor(QByteArrayView header, QByteArray body);

} // namespace brantel
