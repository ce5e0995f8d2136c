// The game picture decoder and the bitmap written from what it accepts.

#include "engine/bitmap_encoder.h"
#include "engine/picture_format.h"
#include "engine/vantor_decoder.h"
#include "fuzz_check.h"

using namespace brantel;
using namespace brantel::fuzz;

namespace {

void checkAccepted(QByteArrayView input, const VantorPicture& picture)
{
    FUZZ_CHECK(picture.width >= 1 && picture.width <= kLargestDimension);
    FUZZ_CHECK(picture.height >= 1 && picture.height <= kLargestDimension);
    const qsizetype stored = picture.storedSize;
    FUZZ_CHECK(stored >= std::int64_t(picture.width) * picture.height);
    FUZZ_CHECK(input.size() >= kVantorHeaderSize + stored + kVantorTrailerSize);
    // Exactly the stored bytes, then the one zero byte the writer may step onto.
    FUZZ_CHECK(picture.pixels.size() == stored + 1);
    FUZZ_CHECK(picture.pixels.first(stored) == input.sliced(kVantorHeaderSize, stored));
    FUZZ_CHECK(picture.pixels.back() == 0);
    FUZZ_CHECK(picture.paletteIndex == field32(input, kVantorHeaderSize + stored + 20));
}

// The record as the picture reader fills it, with the pixel offset the writer sets.
PictureRecord recordOf(const VantorPicture& picture)
{
    PictureRecord r;
    r.bfOffBits = kBitmapPixelOffset;
    r.biWidth = picture.width;
    r.biHeight = picture.height;
    r.biSizeImage = picture.sizeImage;
    r.PixelData = picture.pixels;
    return r;
}

void checkWritten(const VantorPicture& picture)
{
    const PictureRecord record = recordOf(picture);
    StreamedBitmap bitmap(record, false);
    const QByteArray file = joined(bitmap);
    FUZZ_CHECK(file.size() == bitmap.size());
    checkWrittenBitmap(file, picture.width, picture.height);
    FUZZ_CHECK(file.size() - kBitmapPixelOffset ==
               expectedRowLength(picture.width) * picture.height);
    // Without padding the rows are the stored rows, last stored row first.
    if (picture.storedSize != std::int64_t(picture.width) * picture.height)
        return;
    const qsizetype rowLength = qsizetype(expectedRowLength(picture.width));
    for (qsizetype row = 0; row < picture.height; ++row) {
        const qsizetype written = kBitmapPixelOffset + row * rowLength;
        const qsizetype storedRow = (picture.height - 1 - row) * qsizetype(picture.width);
        FUZZ_CHECK(file.sliced(written, picture.width) ==
                   picture.pixels.sliced(storedRow, picture.width));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const qsizetype headerSize = std::min(input.size(), kVantorHeaderSize);
    auto decoded = decodeVantor(input.first(headerSize), input.sliced(headerSize).toByteArray());
    if (const auto* picture = std::get_if<VantorPicture>(&decoded)) {
        checkAccepted(input, *picture);
        checkWritten(*picture);
    }
    return 0;
}
