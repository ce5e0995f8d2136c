// The Windows bitmap decoder: the program's layout read in place, and the bitmap written
// again from what it accepts; any other layout as the palette bitmap decoder widens it.

#include "engine/bitmap_encoder.h"
#include "engine/little_endian.h"
#include "engine/palette_bitmap_decoder.h"
#include "engine/picture_format.h"
#include "engine/vantor_decoder.h"
#include "fuzz_check.h"

#include <cstdlib>

using namespace brantel;
using namespace brantel::fuzz;

namespace {

void checkAccepted(QByteArrayView input, const PictureRecord& r)
{
    FUZZ_CHECK(r.biSize == 40 && r.biBitCount == 8 && r.biCompression == 0);
    FUZZ_CHECK(r.bfOffBits == kBitmapPixelOffset);
    FUZZ_CHECK(r.biWidth >= 1 && r.biWidth <= kLargestDimension);
    const std::int64_t rows = std::llabs(r.biHeight);
    FUZZ_CHECK(rows >= 1 && rows <= kLargestDimension);
    const qsizetype stored = r.biSizeImage;
    FUZZ_CHECK(stored >= expectedRowLength(r.biWidth) * rows);
    FUZZ_CHECK(input.size() >= kBitmapPixelOffset + stored);
    FUZZ_CHECK(r.PixelData.size() == stored + 1);
    FUZZ_CHECK(r.PixelData.first(stored) == input.sliced(kBitmapPixelOffset, stored));
    FUZZ_CHECK(r.PixelData.back() == 0);
    LittleEndianReader colours(input, kBitmapHeadersSize);
    for (const PaletteEntry& entry : r.ColourTable) {
        FUZZ_CHECK(entry.Blue == colours.read<std::uint8_t>());
        FUZZ_CHECK(entry.Green == colours.read<std::uint8_t>());
        FUZZ_CHECK(entry.Red == colours.read<std::uint8_t>());
        FUZZ_CHECK(entry.Flags == colours.read<std::uint8_t>());
    }
}

// Written again, the file is the one read, cut after the pixels its header counts, but
// for the type, bfSize and a biSizeImage of 0, which are written as what they stand for.
void checkWritten(QByteArrayView input, const PictureRecord& r)
{
    StreamedBitmap bitmap(r, true);
    const QByteArray file = joined(bitmap);
    FUZZ_CHECK(file.size() == bitmap.size());
    checkWrittenBitmap(file, r.biWidth, r.biHeight);
    FUZZ_CHECK(file.sliced(6, 28) == input.sliced(6, 28));
    FUZZ_CHECK(file.sliced(38) == input.sliced(38, file.size() - 38));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    // Split where the picture reader splits the file it reads.
    const qsizetype headSize = std::min(input.size(), kVantorHeaderSize);
    auto decoded = decodeWindowsBitmap(input.first(headSize), input.sliced(headSize).toByteArray());
    const auto* record = std::get_if<PictureRecord>(&decoded);
    if (!record)
        return 0;
    if (hasProgramLayout(input)) {
        checkAccepted(input, *record);
        checkWritten(input, *record);
    } else {
        // Every other layout is widened, by the decoder of all of them.
        const auto widened = decodePaletteBitmap(input);
        FUZZ_CHECK(std::holds_alternative<PictureRecord>(widened));
        FUZZ_CHECK(std::get<PictureRecord>(widened) == *record);
    }
    return 0;
}
