/*
 * Turns the bytes of a picture into checked fields and, on request, its pixels. The header is
 * checked first against the number of bytes that follow; only when that succeeds is the palette
 * index read from behind the pixels, and only then is the buffer cut down to the pixel array. A
 * problem found in the header passes unchanged through the later stages.
 */
#include "vantor_decoder.h"

#include "little_endian.h"

#include <cmath>
#include <limits>

namespace brantel {

// For width 10 and height 4, 48 stored bytes give 48 / 4 - 10 = 2, while 42 give 0.5, which rounds
// to 0. The height is tested before it divides.
std::int64_t storedRowPadding(std::int64_t width, std::int64_t height, std::int64_t storedSize)
{
    if (width * height == storedSize || height == 0)
        return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::int64_t(std::nearbyint(double(storedSize) / double(height) - double(width)));
}

std::variant<VantorPicture, PictureProblem> decodeVantorHeader(QByteArrayView header,
                                                               qint64 bodySize)
{
    if (header.size() < kVantorHeaderSize)
        return PictureProblem::TooShort;
    VantorPicture picture;
    LittleEndianReader fields(header, kVantorWidthOffset);
    picture.width = fields.read<std::int32_t>();
    picture.height = fields.read<std::int32_t>();
    picture.bitCount = fields.read<std::int16_t>();
    picture.storedSize = LittleEndianReader(header, kVantorStoredSizeOffset).read<std::int32_t>();

    const auto dimensionValid = [](std::int32_t v) { return v >= 1 && v <= kLargestDimension; };
    if (!dimensionValid(picture.width) || !dimensionValid(picture.height))
        return PictureProblem::BadDimensions;
    const std::int64_t stored = picture.storedSize;
    // With both dimensions at least 1, this also turns away a zero or negative stored size.
    if (stored < std::int64_t(picture.width) * picture.height)
        return PictureProblem::MissingPixels;
    if (stored > std::numeric_limits<std::int32_t>::max() - kBitmapPixelOffset)
        return PictureProblem::TooLarge;
    // The trailer counts too, so that the palette index can later be read without another length
    // check.
    if (bodySize < stored + kVantorTrailerSize)
        return PictureProblem::TooShort;

    picture.sizeImage = picture.storedSize;
    // For 10 x 4 pixels and 88 stored bytes the padding is 12, so sizeImage becomes 40. storedSize
    // stays 88, because the palette index is located by it. The product cannot overflow: it is no
    // larger than the stored size, which fits 32 bits.
    if (storedRowPadding(picture.width, picture.height, stored) > kLargestRowPadding)
        picture.sizeImage = picture.width * picture.height;
    return picture;
}

std::int32_t readVantorPaletteIndex(QByteArrayView indexBytes)
{
    return LittleEndianReader(indexBytes).read<std::int32_t>();
}

std::variant<VantorPicture, PictureProblem> decodeVantorFields(QByteArrayView header,
                                                               QByteArrayView body)
{
    auto decoded = decodeVantorHeader(header, body.size());
    if (auto* picture = std::get_if<VantorPicture>(&decoded))
        picture->paletteIndex =
            readVantorPaletteIndex(body.sliced(vantorPaletteIndexOffset(*picture)));
    return decoded;
}

std::variant<VantorPicture, PictureProblem> decodeVantor(QByteArrayView header, QByteArray body)
{
    // The palette index must be read before the buffer is cut: truncating drops the trailer, and
    // the zero byte replaces its first byte. The trailer checked for in the header guarantees room
    // for that byte.
    auto decoded = decodeVantorFields(header, body);
    if (auto* picture = std::get_if<VantorPicture>(&decoded)) {
        // The stored pixels stay where they were read, followed by one zero byte.
        const qsizetype stored = picture->storedSize;
        body.truncate(stored + 1);
        body[stored] = 0;
        picture->pixels = std::move(body);
    }
    return decoded;
}

} // namespace brantel
