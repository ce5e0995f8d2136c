/*
 * Rebuilds a written bitmap in memory and holds its header against its real length and the
 * expected size; the first broken rule ends the process.
 */
#include "fuzz_check.h"

#include "engine/little_endian.h"
#include "engine/palette_bitmap_decoder.h"
#include "engine/picture_format.h"

#include <cstdio>
#include <cstdlib>

namespace brantel::fuzz {

void fail(const char* rule, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, rule);
    std::abort();
}

QByteArray joined(StreamedBitmap& bitmap)
{
    QByteArray file;
    file.reserve(qsizetype(bitmap.size()));
    for (auto pieces = bitmap.next(); !pieces.empty(); pieces = bitmap.next()) {
        for (const QByteArrayView piece : pieces)
            file.append(piece);
    }
    // An empty list of pieces ends the loop, so only failure() tells a complete bitmap from one
    // cut short.
    FUZZ_CHECK(bitmap.failure().isEmpty());
    return file;
}

bool hasProgramLayout(QByteArrayView bitmap)
{
    PictureRecord headers;
    // readBitmapHeaders gives a refusal, so a false result means the headers were read.
    return !readBitmapHeaders(bitmap, headers) && isProgramBitmapLayout(headers);
}

std::int32_t field32(QByteArrayView bytes, qsizetype offset)
{
    return LittleEndianReader(bytes, offset).read<std::int32_t>();
}

void checkWrittenBitmap(QByteArrayView file, std::int32_t width, std::int32_t height)
{
    // Comes first because the field reads below do not check the length.
    FUZZ_CHECK(file.size() >= kBitmapPixelOffset);
    FUZZ_CHECK(file.first(2) == "BM");
    FUZZ_CHECK(field32(file, 2) == file.size());
    FUZZ_CHECK(field32(file, 10) == kBitmapPixelOffset);
    FUZZ_CHECK(field32(file, 18) == width);
    FUZZ_CHECK(field32(file, 22) == height);
    const std::int64_t pixelBytes = file.size() - kBitmapPixelOffset;
    FUZZ_CHECK(field32(file, 34) == pixelBytes);
    // A negative height counts as its absolute value, widened first so that the lowest 32-bit
    // value cannot overflow: 3 by -2 needs 4 * 2 = 8 bytes.
    FUZZ_CHECK(pixelBytes >= expectedRowLength(width) * std::abs(std::int64_t(height)));
}

} // namespace brantel::fuzz
