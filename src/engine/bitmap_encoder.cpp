#include "bitmap_encoder.h"

#include "little_endian.h"
#include "palette_file.h"
#include "picture_format.h"
#include "vantor_decoder.h"

#include <algorithm>
#include <cstring>

namespace brantel {

namespace {

std::int64_t windowsBitmapPixelBytes(const PictureRecord& picture)
{
    return std::max<std::int64_t>(picture.biSizeImage, 0);
}

std::int64_t pixelBytesWritten(const PictureRecord& picture, bool isWindowsBitmap)
{
    return isWindowsBitmap ? windowsBitmapPixelBytes(picture)
                           : vantorRowLayout(picture).writtenPixelBytes();
}

void writeHeaders(LittleEndianWriter& out, const PictureRecord& p, bool isWindowsBitmap)
{
    const std::int64_t pixelBytes = pixelBytesWritten(p, isWindowsBitmap);
    out.writeBytes("BM");
    out.write(std::int32_t(kBitmapPixelOffset + pixelBytes)); // bfSize
    out.write(p.bfReserved1);
    out.write(p.bfReserved2);
    out.write(p.bfOffBits);
    out.write(p.biSize);
    out.write(p.biWidth);
    out.write(p.biHeight);
    out.write(p.biPlanes);
    // One byte per pixel is written, whatever bit count a game picture carried.
    out.write(isWindowsBitmap ? p.biBitCount : std::int16_t(8));
    out.write(p.biCompression);
    out.write(isWindowsBitmap ? p.biSizeImage : std::int32_t(pixelBytes)); // biSizeImage
    out.write(p.biXPelsPerMeter);
    out.write(p.biYPelsPerMeter);
    out.write(p.biClrUsed);
    out.write(p.biClrImportant);
}

// Collects the pieces of the file; runs of zeros point into one block of zeros.
class Pieces {
public:
    explicit Pieces(EncodedBitmap& out) : m_out(out) {}

    void add(QByteArrayView bytes)
    {
        if (!bytes.isEmpty())
            m_out.pieces.push_back(bytes);
    }
    void addZeros(std::int64_t count)
    {
        static const char zeros[1 << 16] = {};
        for (; count > 0; count -= std::int64_t(sizeof zeros))
            add(QByteArrayView(zeros, qsizetype(std::min<std::int64_t>(count, sizeof zeros))));
    }
    // `count` bytes from `offset` of the stored pixels; positions beyond them are 0.
    void addStored(const QByteArray& stored, std::int64_t offset, std::int64_t count)
    {
        const std::int64_t available = std::clamp<std::int64_t>(stored.size() - offset, 0, count);
        if (available > 0)
            add(QByteArrayView(stored.constData() + offset, qsizetype(available)));
        addZeros(count - available);
    }

private:
    EncodedBitmap& m_out;
};

void addVantorRows(Pieces& pieces, const PictureRecord& picture)
{
    const RowLayout layout = vantorRowLayout(picture);
    const std::int64_t copied = layout.keepsStoredPadding ? layout.writtenRowLength : layout.width;
    for (std::int64_t row = layout.rows - 1; row >= 0; --row) {
        pieces.addStored(picture.PixelData, layout.storedRowLength * row, copied);
        pieces.addZeros(layout.writtenRowLength - copied);
    }
}

} // namespace

RowLayout vantorRowLayout(const PictureRecord& picture)
{
    RowLayout layout;
    layout.width = std::clamp<std::int64_t>(picture.biWidth, 0, kLargestDimension);
    layout.rows = std::clamp<std::int64_t>(picture.biHeight, 0, kLargestDimension);
    std::int64_t padding =
        storedRowPadding(layout.width, layout.rows, std::max<std::int32_t>(picture.biSizeImage, 0));
    if (padding > kLargestRowPadding || padding < 0)
        padding = 0;
    layout.storedRowLength = layout.width + padding;
    layout.writtenRowLength = bitmapRowLength(layout.width);
    layout.keepsStoredPadding = layout.storedRowLength == layout.writtenRowLength;
    return layout;
}

std::int64_t writtenFileSize(const PictureRecord& picture, bool isWindowsBitmap)
{
    return kBitmapPixelOffset + pixelBytesWritten(picture, isWindowsBitmap);
}

EncodedBitmap encodeBitmap(const PictureRecord& picture, bool isWindowsBitmap)
{
    EncodedBitmap encoded;
    encoded.size = writtenFileSize(picture, isWindowsBitmap);
    encoded.head = QByteArray(kBitmapPixelOffset, Qt::Uninitialized);
    LittleEndianWriter out(encoded.head.data());
    writeHeaders(out, picture, isWindowsBitmap);
    writePaletteEntries(out, picture.ColourTable);

    Pieces pieces(encoded);
    pieces.add(encoded.head);
    if (isWindowsBitmap)
        pieces.addStored(picture.PixelData, 0, windowsBitmapPixelBytes(picture));
    else
        addVantorRows(pieces, picture);
    return encoded;
}

} // namespace brantel
