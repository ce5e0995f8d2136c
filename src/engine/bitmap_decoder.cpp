/*
 * Turns the bytes of a bitmap file into a picture record or the first problem found. The headers
 * and colour table may be split between the two buffers, so they are joined into one copy; the
 * kind and size checks then run before a pixel byte is moved, and the body buffer itself becomes
 * the pixel array.
 */
#include "bitmap_decoder.h"

#include "little_endian.h"
#include "palette_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace brantel {

namespace {

// Each read moves the reader on, so the order is that of the file; it ends at byte 54, where the
// colour table starts.
void readHeaders(LittleEndianReader& in, PictureRecord& r)
{
    in.skip(2);
    r.bfSize = in.read<std::int32_t>();
    r.bfReserved1 = in.read<std::int16_t>();
    r.bfReserved2 = in.read<std::int16_t>();
    r.bfOffBits = in.read<std::int32_t>();
    r.biSize = in.read<std::int32_t>();
    r.biWidth = in.read<std::int32_t>();
    r.biHeight = in.read<std::int32_t>();
    r.biPlanes = in.read<std::int16_t>();
    r.biBitCount = in.read<std::int16_t>();
    r.biCompression = in.read<std::int32_t>();
    r.biSizeImage = in.read<std::int32_t>();
    r.biXPelsPerMeter = in.read<std::int32_t>();
    r.biYPelsPerMeter = in.read<std::int32_t>();
    r.biClrUsed = in.read<std::int32_t>();
    r.biClrImportant = in.read<std::int32_t>();
}

bool isSupportedKind(const PictureRecord& r)
{
    return r.biSize == 40 && r.biBitCount == 8 && r.biCompression == 0 &&
           r.bfOffBits == kBitmapPixelOffset && (r.biClrUsed == 0 || r.biClrUsed == 256);
}

} // namespace

std::variant<PictureRecord, PictureProblem> decodeWindowsBitmap(QByteArrayView head,
                                                                QByteArray body)
{
    // With 2 bytes in head, 1,076 of the body belong to the headers; with 1,078, none. A shorter
    // body gives all it has and fails the next check.
    const qsizetype headersInBody =
        std::clamp<qsizetype>(kBitmapPixelOffset - head.size(), 0, body.size());
    const QByteArray headers = head.toByteArray() + body.first(headersInBody);
    if (headers.size() < kBitmapPixelOffset)
        return PictureProblem::TooShort;
    PictureRecord record;
    record.FileType = QString::fromLatin1(headers.first(2));
    LittleEndianReader in(headers);
    readHeaders(in, record);
    if (!isSupportedKind(record))
        return PictureProblem::UnsupportedBitmap;

    // Widened to 64 bits first, so that the lowest 32-bit height has a positive counterpart.
    const std::int64_t rows = std::llabs(record.biHeight);
    if (record.biWidth < 1 || record.biWidth > kLargestDimension || rows < 1 ||
        rows > kLargestDimension)
        return PictureProblem::BadDimensions;
    // A width of 5 takes 8 bytes a row, so 3 rows need 24.
    const std::int64_t rowsSize = bitmapRowLength(record.biWidth) * rows;
    if (record.biSizeImage == 0)
        record.biSizeImage = std::int32_t(rowsSize);
    // Also catches a negative size; a larger one is kept, with its extra bytes.
    if (record.biSizeImage < rowsSize)
        return PictureProblem::MissingPixels;
    const std::int64_t stored = record.biSizeImage;
    // Keeps headers plus pixels within a signed 32-bit file size.
    if (stored > std::numeric_limits<std::int32_t>::max() - kBitmapPixelOffset)
        return PictureProblem::TooLarge;
    if (body.size() < headersInBody + stored)
        return PictureProblem::TooShort;

    readPaletteEntries(in, record.ColourTable);
    // The pixels move to the front of the buffer they were read into.
    std::memmove(body.data(), body.constData() + headersInBody, size_t(stored));
    body.truncate(qsizetype(stored) + 1);
    body[qsizetype(stored)] = 0;
    record.PixelData = std::move(body);
    record.PaletteIndex = 0;
    return record;
}

} // namespace brantel
