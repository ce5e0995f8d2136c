// The palette bitmap decoder of every layout, and the bitmap written again from what it
// accepts.

#include "engine/bitmap_encoder.h"
#include "engine/palette_bitmap_decoder.h"
#include "engine/picture_format.h"
#include "fuzz_check.h"

#include <cstdlib>

using namespace brantel;
using namespace brantel::fuzz;

namespace {

// The widened picture is the program's layout with one index a pixel, each below the
// number of colours the file's bit count allows, and zero bytes of row padding.
void checkWidened(QByteArrayView input, const PictureRecord& r)
{
    PictureRecord read;
    FUZZ_CHECK(!readBitmapHeaders(input, read));
    FUZZ_CHECK(read.biBitCount == 1 || read.biBitCount == 4 || read.biBitCount == 8);
    FUZZ_CHECK(isProgramBitmapLayout(r));
    FUZZ_CHECK(r.biWidth == read.biWidth && r.biHeight == read.biHeight);
    FUZZ_CHECK(r.biWidth >= 1 && r.biWidth <= kLargestDimension);
    const std::int64_t rows = std::llabs(r.biHeight);
    FUZZ_CHECK(rows >= 1 && rows <= kLargestDimension);
    const std::int64_t rowLength = expectedRowLength(r.biWidth);
    FUZZ_CHECK(r.biSizeImage == rowLength * rows);
    FUZZ_CHECK(r.PixelData.size() == r.biSizeImage + 1);
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(r.PixelData.constData());
    for (std::int64_t y = 0; y < rows; ++y) {
        for (std::int64_t x = 0; x < rowLength; ++x) {
            const std::uint8_t index = pixels[y * rowLength + x];
            FUZZ_CHECK(x < r.biWidth ? index < (1 << read.biBitCount) : index == 0);
        }
    }
    FUZZ_CHECK(r.PixelData.back() == 0);
}

// Written again and read back, the picture is the same, read in place this time.
void checkWrittenAndReadAgain(const PictureRecord& r)
{
    StreamedBitmap bitmap(r, true);
    const QByteArray file = joined(bitmap);
    checkWrittenBitmap(file, r.biWidth, r.biHeight);
    const auto again = decodeWindowsBitmap(file.first(48), file.sliced(48));
    const auto* record = std::get_if<PictureRecord>(&again);
    FUZZ_CHECK(record);
    FUZZ_CHECK(record->PixelData == r.PixelData);
    FUZZ_CHECK(record->ColourTable == r.ColourTable);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const auto decoded = decodePaletteBitmap(input);
    if (const auto* record = std::get_if<PictureRecord>(&decoded)) {
        checkWidened(input, *record);
        checkWrittenAndReadAgain(*record);
    }
    return 0;
}
