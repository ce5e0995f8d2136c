/*
 * Turns a bitmap, given as a head and the body that follows it, into a picture record or the
 * problem that stopped it. The headers decide the route: layouts other than the program's own go
 * to decodePaletteBitmap, the rest are checked for size before palette and pixels are taken.
 */
#include "bitmap_decoder.h"

#include "little_endian.h"
#include "palette_bitmap_decoder.h"
#include "palette_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace brantel {

std::variant<PictureRecord, PictureProblem> decodeWindowsBitmap(QByteArrayView head,
                                                                QByteArray body)
{
    // A head 18 bytes short of the pixel offset takes 18 from the body; a longer head takes none,
    // and a short body gives what it has.
    const qsizetype headersInBody =
        std::clamp<qsizetype>(kBitmapPixelOffset - head.size(), 0, body.size());
    const QByteArray headers = head.toByteArray() + body.first(headersInBody);
    PictureRecord record;
    if (const auto problem = readBitmapHeaders(headers, record))
        return *problem;
    if (!isProgramBitmapLayout(record))
        return decodePaletteBitmap(head.toByteArray() + body);
    if (headers.size() < kBitmapPixelOffset)
        return PictureProblem::TooShort;

    // A negative height counts by its absolute value, here and in the row size.
    const std::int64_t rows = std::llabs(record.biHeight);
    if (record.biWidth < 1 || record.biWidth > kLargestDimension || rows < 1 ||
        rows > kLargestDimension)
        return PictureProblem::BadDimensions;
    const std::int64_t rowsSize = bitmapRowLength(record.biWidth) * rows;
    if (record.biSizeImage == 0)
        record.biSizeImage = std::int32_t(rowsSize);
    // This also catches a negative size; a larger one is kept.
    if (record.biSizeImage < rowsSize)
        return PictureProblem::MissingPixels;
    const std::int64_t stored = record.biSizeImage;
    if (stored > std::numeric_limits<std::int32_t>::max() - kBitmapPixelOffset)
        return PictureProblem::TooLarge;
    if (body.size() < headersInBody + stored)
        return PictureProblem::TooShort;

    LittleEndianReader colours(headers, kBitmapHeadersSize);
    readPaletteEntries(colours, record.ColourTable);
    // The pixels move to the front of the buffer they were read into.
    std::memmove(body.data(), body.constData() + headersInBody, size_t(stored));
    body.truncate(qsizetype(stored) + 1);
    body[qsizetype(stored)] = 0;
    record.PixelData = std::move(body);
    record.PaletteIndex = 0;
    return record;
}

} // namespace brantel
