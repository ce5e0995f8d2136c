#include "bitmap_encoder.h"

#include "little_endian.h"
#include "palette_file.h"
#include "picture_format.h"

#include <algorithm>
#include <utility>

namespace brantel {

namespace {

std::int64_t pixelBytesWritten(const PictureRecord& picture, bool isWindowsBitmap)
{
    if (isWindowsBitmap)
        return std::max<std::int64_t>(picture.biSizeImage, 0);
    const PixelLayout stored = pixelLayout(picture, false);
    return bitmapRowLength(stored.width) * stored.rows;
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
    explicit Pieces(std::vector<QByteArrayView>& out) : m_out(out) {}

    void add(QByteArrayView bytes)
    {
        if (!bytes.isEmpty())
            m_out.push_back(bytes);
    }
    void addZeros(std::int64_t count)
    {
        // Static because the views outlive this call. A count of 70,000 goes out as 65,536 and
        // 4,464 bytes of the same block.
        static const char zeros[1 << 16] = {};
        for (; count > 0; count -= std::int64_t(sizeof zeros))
            add(QByteArrayView(zeros, qsizetype(std::min<std::int64_t>(count, sizeof zeros))));
    }
    // `count` bytes from `offset` of the stored pixels; positions beyond them are 0.
    void addStored(QByteArrayView stored, std::int64_t offset, std::int64_t count)
    {
        // With 10 stored bytes, offset 8 and count 5 give 2 stored bytes and 3 zeros; offset 12
        // gives 5 zeros.
        const std::int64_t available = std::clamp<std::int64_t>(stored.size() - offset, 0, count);
        if (available > 0)
            add(QByteArrayView(stored.constData() + offset, qsizetype(available)));
        addZeros(count - available);
    }

private:
    std::vector<QByteArrayView>& m_out;
};

// The written rows of the stored rows from `firstRow` up to `endRow`, last first. `stored`
// holds the stored bytes from `storedStart` to the end of those rows, or fewer where the
// stored bytes end.
void addVantorRows(Pieces& pieces, const PixelLayout& layout, QByteArrayView stored,
                   std::int64_t storedStart, std::int64_t firstRow, std::int64_t endRow)
{
    const std::int64_t written = bitmapRowLength(layout.width);
    // Stored padding that already has the written length goes out as it is.
    const std::int64_t copied = layout.rowLength == written ? written : layout.width;
    for (std::int64_t row = endRow - 1; row >= firstRow; --row) {
        pieces.addStored(stored, layout.rowLength * row - storedStart, copied);
        pieces.addZeros(written - copied);
    }
}

QByteArray bitmapHead(const PictureRecord& picture, bool isWindowsBitmap)
{
    QByteArray head(kBitmapPixelOffset, Qt::Uninitialized);
    LittleEndianWriter out(head.data());
    writeHeaders(out, picture, isWindowsBitmap);
    writePaletteEntries(out, picture.ColourTable);
    return head;
}

// Rows left in the picture's file are read a group at a time; rows in memory go out at once.
std::int64_t rowsPerStep(const PictureRecord& picture, const PixelLayout& layout)
{
    if (!picture.PixelFile)
        return std::max<std::int64_t>(layout.rows, 1);
    return rowsPerGroup(layout);
}

} // namespace

std::int64_t writtenFileSize(const PictureRecord& picture, bool isWindowsBitmap)
{
    return kBitmapPixelOffset + pixelBytesWritten(picture, isWindowsBitmap);
}

StreamedBitmap::StreamedBitmap(const PictureRecord& picture, bool isWindowsBitmap)
    : m_picture(picture), m_isWindowsBitmap(isWindowsBitmap), m_layout(pixelLayout(picture, false)),
      m_size(writtenFileSize(picture, isWindowsBitmap)),
      m_rowsPerGroup(rowsPerStep(picture, m_layout)),
      m_rowsLeft(isWindowsBitmap ? 0 : m_layout.rows), m_head(bitmapHead(picture, isWindowsBitmap))
{}

std::span<const QByteArrayView> StreamedBitmap::next()
{
    m_pieces.clear();
    Pieces pieces(m_pieces);
    if (!std::exchange(m_headSent, true)) {
        pieces.add(m_head);
        if (m_isWindowsBitmap) // read into memory, always
            pieces.addStored(m_picture.PixelData, 0, pixelBytesWritten(m_picture, true));
    }
    if (m_rowsLeft == 0)
        return m_pieces;
    const std::int64_t firstRow = std::max<std::int64_t>(m_rowsLeft - m_rowsPerGroup, 0);
    const std::int64_t from = firstRow * m_layout.rowLength;
    const std::optional<QByteArrayView> stored =
        storedBytes(m_picture, from, m_rowsLeft * m_layout.rowLength, m_group, m_failure);
    if (!stored)
        return {};
    addVantorRows(pieces, m_layout, *stored, from, firstRow, m_rowsLeft);
    m_rowsLeft = firstRow;
    return m_pieces;
}

} // namespace brantel
