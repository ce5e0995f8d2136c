/*
 * Turns the bytes of a palette bitmap into a record whose pixels are one index a byte. The headers
 * go into the record first, are then checked and worked out into a layout, and only after that are
 * pixels touched, so the later steps lean on the earlier checks and do not repeat them.
 * decodePaletteBitmap makes a new pixel buffer and fills it by widening rows or following
 * run-length codes. decodeWindowsBitmap takes the file in two pieces and reuses the second one's
 * buffer when the layout is already the program's; otherwise it joins them and hands over to
 * decodePaletteBitmap.
 */
#include "palette_bitmap_decoder.h"

#include "bitmap_layouts.h"
#include "little_endian.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace brantel {

namespace {

// Takes the first 18 bytes, biSize included, because that field decides how the rest is read. The
// reader is left at offset 18, where readInfoHeader goes on with it.
void readFileHeader(LittleEndianReader& in, PictureRecord& r)
{
    in.skip(2);
    r.bfSize = in.read<std::int32_t>();
    r.bfReserved1 = in.read<std::int16_t>();
    r.bfReserved2 = in.read<std::int16_t>();
    r.bfOffBits = in.read<std::int32_t>();
    r.biSize = in.read<std::int32_t>();
}

void readInfoHeader(LittleEndianReader& in, const InfoHeaderLayout& layout, PictureRecord& r)
{
    // Short dimensions are unsigned: 0xFFFF is 65,535 here, never -1, so such a header cannot ask
    // for top-down rows.
    if (layout.shortDimensions) {
        r.biWidth = in.read<std::uint16_t>();
        r.biHeight = in.read<std::uint16_t>();
    } else {
        r.biWidth = in.read<std::int32_t>();
        r.biHeight = in.read<std::int32_t>();
    }
    r.biPlanes = in.read<std::int16_t>();
    r.biBitCount = in.read<std::int16_t>();
    // The fields below then keep what the record held before, which is why the callers pass a new
    // one.
    if (!layout.hasCompression)
        return;
    r.biCompression = in.read<std::int32_t>();
    r.biSizeImage = in.read<std::int32_t>();
    r.biXPelsPerMeter = in.read<std::int32_t>();
    r.biYPelsPerMeter = in.read<std::int32_t>();
    r.biClrUsed = in.read<std::int32_t>();
    r.biClrImportant = in.read<std::int32_t>();
}

template <std::size_t N> bool isOneOf(const std::array<std::int16_t, N>& values, std::int16_t v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Where the picture's parts lie in the file, once its headers are known to be sound.
struct PaletteBitmapLayout {
    PixelCoding coding = PixelCoding::Uncompressed;
    std::int64_t width = 0;
    std::int64_t rows = 0;
    std::int64_t rowLength = 0; // of the widened rows
    int bitCount = 8;
    std::int64_t fileRowLength = 0; // of uncompressed rows as the file stores them
    // Entries that are really in the file, 0 to 256; it bounds the reads of readColourTable.
    int colourCount = 0;
    int colourEntrySize = 4;
    QByteArrayView pixels; // from bfOffBits to the end of the file
};

// The layout of a file whose headers were read; why it cannot be read, if it cannot.
std::optional<PictureProblem> layoutOf(QByteArrayView file, const PictureRecord& r,
                                       PaletteBitmapLayout& layout)
{
    // Dereferenced without a test: readBitmapHeaders must have succeeded on this record, which
    // proves that biSize has a layout.
    const InfoHeaderLayout header = *infoHeaderLayout(r.biSize);
    if (isOneOf(kTrueColourBitCounts, r.biBitCount))
        return PictureProblem::TrueColourBitmap;
    const std::optional<PixelCoding> coding = isOneOf(kPaletteBitCounts, r.biBitCount)
                                                  ? pixelCoding(r.biCompression, r.biBitCount)
                                                  : std::nullopt;
    // Compressed rows always go bottom row first.
    if (!coding || (*coding != PixelCoding::Uncompressed && r.biHeight < 0))
        return PictureProblem::UnsupportedBitmap;

    layout.coding = *coding;
    layout.width = r.biWidth;
    // The height is widened to 64 bits before its sign is dropped, so that even -2,147,483,648 has
    // an absolute value.
    layout.rows = std::llabs(r.biHeight);
    if (layout.width < 1 || layout.width > kLargestDimension || layout.rows < 1 ||
        layout.rows > kLargestDimension)
        return PictureProblem::BadDimensions;
    layout.rowLength = bitmapRowLength(layout.width);
    layout.bitCount = r.biBitCount;
    // Rows are rounded up to 4 bytes: 10 pixels at 4 bits are 40 bits, (40 + 31) / 32 = 2, so 8
    // bytes.
    layout.fileRowLength = (layout.width * layout.bitCount + 31) / 32 * 4;
    // Done in 64 bits on dimensions already limited. It keeps headers and pixels together within a
    // signed 32-bit size, which the later casts to int32 rely on.
    if (layout.rowLength * layout.rows >
        std::numeric_limits<std::int32_t>::max() - kBitmapPixelOffset)
        return PictureProblem::TooLarge;

    const std::int64_t tableStart = kFileHeaderSize + r.biSize;
    // This refuses a negative offset as well, and keeps the room for the colour table below from
    // being negative.
    if (r.bfOffBits < tableStart)
        return PictureProblem::PixelsInsideHeaders;
    if (r.bfOffBits > file.size())
        return PictureProblem::TooShort;
    layout.colourEntrySize = header.colourEntrySize;
    // A count of 0 stands for the full table, 16 entries at 4 bits. The unsigned cast turns a
    // negative count into a very large one, which the minimum below then cuts.
    const std::int64_t declared =
        r.biClrUsed != 0 ? std::uint32_t(r.biClrUsed) : std::int64_t(1) << r.biBitCount;
    // Only entries that end before the pixels count: 4 bits, a 40-byte header and pixels at 86
    // leave (86 - 54) / 4 = 8 entries, though 16 are declared.
    const std::int64_t room = (r.bfOffBits - tableStart) / layout.colourEntrySize;
    layout.colourCount = int(std::min<std::int64_t>({declared, room, 256}));
    layout.pixels = file.sliced(r.bfOffBits);
    return std::nullopt;
}

// The pixels the layout declares must be in the file before their rows are made.
std::optional<PictureProblem> pixelsProblem(const PaletteBitmapLayout& layout)
{
    // Uncompressed rows have a known size, so the need is exact; widenRows reads without any
    // further test.
    if (layout.coding == PixelCoding::Uncompressed) {
        if (layout.pixels.size() < layout.fileRowLength * layout.rows)
            return PictureProblem::TooShort;
    } else if (layout.width * layout.rows > kMostPixelsPerCompressedByte * layout.pixels.size()) {
        // How much a compressed stream fills is not known until it is followed. This only refuses
        // a picture too large for its bytes, before a buffer of that size is allocated; expand
        // finds codes that stop early.
        return PictureProblem::MissingPixels;
    }
    return std::nullopt;
}

Palette readColourTable(QByteArrayView file, const PictureRecord& r,
                        const PaletteBitmapLayout& layout)
{
    // Starts zeroed, so entries past colourCount stay black and three-byte entries get Flags 0.
    Palette table{};
    LittleEndianReader in(file, kFileHeaderSize + r.biSize);
    for (int i = 0; i < layout.colourCount; ++i) {
        PaletteEntry& entry = table[i];
        entry.Blue = in.read<std::uint8_t>();
        entry.Green = in.read<std::uint8_t>();
        entry.Red = in.read<std::uint8_t>();
        if (layout.colourEntrySize == 4)
            entry.Flags = in.read<std::uint8_t>();
    }
    return table;
}

// The first `count` indices packed at 1, 4 or 8 bits, leftmost in the high bits, one a byte.
// The shift walks down each byte, so that a pixel costs no division.
void unpackIndices(const std::uint8_t* packed, char* out, std::int64_t count, int bitCount)
{
    // At 4 bits the mask is 15 and the shift goes 4, 0, 4, 0, so the byte 0x5A gives 5 and then
    // 10.
    const int mask = (1 << bitCount) - 1;
    int shift = 8 - bitCount;
    for (std::int64_t x = 0; x < count; ++x) {
        out[x] = char((*packed >> shift) & mask);
        // The byte is used up at shift 0. Setting 8 before the subtraction restarts the shift at
        // the top of the next byte; at 8 bits this happens for every pixel and the shift stays 0.
        if (shift == 0) {
            shift = 8;
            ++packed;
        }
        shift -= bitCount;
    }
}

// Keeps the rows in file order; the sign of biHeight in the record still says which end is up. The
// bytes after each row's width are not written and stay 0 from the buffer.
void widenRows(const PaletteBitmapLayout& layout, char* out)
{
    const auto* in = reinterpret_cast<const std::uint8_t*>(layout.pixels.data());
    for (std::int64_t y = 0; y < layout.rows; ++y) {
        const std::uint8_t* row = in + y * layout.fileRowLength;
        char* target = out + y * layout.rowLength;
        if (layout.bitCount == 8)
            std::memcpy(target, row, size_t(layout.width));
        else
            unpackIndices(row, target, layout.width, layout.bitCount);
    }
}

// Follows the run-length codes, row 0 the first the file stores; pixels the codes skip
// (a delta, a row or picture ended early) keep index 0. A run past the width of its row is
// cut at the width, as other readers cut it: some writers code each row's padding too.
// Stored pixels past the width are refused: readers disagree on where they belong.
class RunLengthRows {
public:
    RunLengthRows(const PaletteBitmapLayout& layout, char* out) : m_layout(layout), m_out(out) {}

    // Each step takes a pair of bytes: a count above 0 is a run, a count of 0 makes the second
    // byte a command or the number of stored pixels. Only the end-of-picture code ends it well, so
    // a stream that stops without one is too short even when every row is filled.
    std::optional<PictureProblem> expand()
    {
        for (;;) {
            if (!has(2))
                return PictureProblem::TooShort;
            const int count = next();
            const int code = next();
            if (count > 0) {
                if (!inPicture())
                    return PictureProblem::RunsPastPicture;
                putRun(count, std::uint8_t(code));
                continue;
            }
            switch (code) {
            case kEndOfLine:
                // The line end after the last row is accepted and leaves m_y equal to the number
                // of rows; one more is refused.
                if (m_y == m_layout.rows)
                    return PictureProblem::RunsPastPicture;
                m_x = 0;
                ++m_y;
                break;
            case kEndOfPicture:
                return std::nullopt;
            case kDelta:
                if (!has(2))
                    return PictureProblem::TooShort;
                if (!moveBy()) // the steps right and up
                    return PictureProblem::RunsPastPicture;
                break;
            default:
                if (auto problem = putStored(code))
                    return problem;
            }
        }
    }

private:
    // Must be asked before next(), which does not test the end itself.
    bool has(qsizetype bytes) const { return m_at + bytes <= m_layout.pixels.size(); }
    int next() { return std::uint8_t(m_layout.pixels[m_at++]); }
    bool inPicture() const { return m_y < m_layout.rows; }
    void put(std::uint8_t index)
    {
        // The column goes on counting past the width although nothing is written, so a long run
        // never spills into the next row.
        if (m_x < m_layout.width)
            m_out[m_y * m_layout.rowLength + m_x] = char(index);
        ++m_x;
    }

    bool moveBy()
    {
        m_x += next();
        m_y += next();
        // A move may land just after the last row, but only at column 0, where a finished picture
        // ends. A column past the width is let through: runs there write nothing and stored pixels
        // are refused.
        return m_y < m_layout.rows || (m_y == m_layout.rows && m_x == 0);
    }

    // Eight bits: `count` pixels of the index; four: the two indices in turn, high first.
    void putRun(int count, std::uint8_t value)
    {
        // At 4 bits, value 0x5A with count 5 gives 5, 10, 5, 10, 5. At 8 bits both halves are the
        // same index, so one loop serves both.
        const std::array<std::uint8_t, 2> indices =
            m_layout.coding == PixelCoding::RunLength8
                ? std::array<std::uint8_t, 2>{value, value}
                : std::array<std::uint8_t, 2>{std::uint8_t(value >> 4), std::uint8_t(value & 15)};
        for (int i = 0; i < count; ++i)
            put(indices[i % 2]);
    }

    std::optional<PictureProblem> putStored(int count)
    {
        const bool eightBits = m_layout.coding == PixelCoding::RunLength8;
        const qsizetype bytes = eightBits ? count : (count + 1) / 2;
        if (!has(bytes))
            return PictureProblem::TooShort;
        // Tested before unpacking, because unpackIndices writes without looking at the width or
        // the rows.
        if (!inPicture() || m_x + count > m_layout.width)
            return PictureProblem::RunsPastPicture;
        const auto* stored = reinterpret_cast<const std::uint8_t*>(m_layout.pixels.data()) + m_at;
        unpackIndices(stored, m_out + m_y * m_layout.rowLength + m_x, count, eightBits ? 8 : 4);
        m_x += count;
        // Stored pixels are padded to an even number of bytes: 5 pixels at 4 bits take 3 bytes and
        // the next code starts 4 further on.
        m_at += bytes + bytes % 2;
        return std::nullopt;
    }

    const PaletteBitmapLayout& m_layout;
    // Must be zeroed and hold rowLength x rows bytes, since skipped pixels are never written.
    char* m_out;
    qsizetype m_at = 0;
    std::int64_t m_x = 0;
    std::int64_t m_y = 0;
};

// The fields that describe how the pixels are stored now say how the widened ones are;
// bfSize stays the file's own, which is what the information window shows.
void describeAsProgramLayout(PictureRecord& r, std::int32_t pixelBytes)
{
    r.biSize = kBitmapHeadersSize - kFileHeaderSize;
    r.biBitCount = 8;
    r.biCompression = 0;
    r.bfOffBits = kBitmapPixelOffset;
    r.biSizeImage = pixelBytes;
    // The record's table has 256 entries however few the file had, and 0 says so at 8 bits.
    r.biClrUsed = 0;
}

} // namespace

std::optional<PictureProblem> readBitmapHeaders(QByteArrayView file, PictureRecord& record)
{
    if (file.size() < kFileHeaderSize + 4)
        return PictureProblem::TooShort;
    record.FileType = QString::fromLatin1(file.first(2));
    LittleEndianReader in(file);
    readFileHeader(in, record);
    const std::optional<InfoHeaderLayout> layout = infoHeaderLayout(record.biSize);
    if (!layout)
        return PictureProblem::UnsupportedBitmap;
    // The second size test has to wait for biSize. On failure the record is left partly filled.
    if (file.size() < kFileHeaderSize + layout->size)
        return PictureProblem::TooShort;
    readInfoHeader(in, *layout, record);
    return std::nullopt;
}

bool isProgramBitmapLayout(const PictureRecord& r)
{
    return r.biSize == 40 && r.biBitCount == 8 && r.biCompression == 0 &&
           r.bfOffBits == kBitmapPixelOffset && (r.biClrUsed == 0 || r.biClrUsed == 256);
}

std::variant<PictureRecord, PictureProblem> decodePaletteBitmap(QByteArrayView file)
{
    PictureRecord record;
    if (const auto problem = readBitmapHeaders(file, record))
        return *problem;
    PaletteBitmapLayout layout;
    if (const auto problem = layoutOf(file, record, layout))
        return *problem;
    if (const auto problem = pixelsProblem(layout))
        return *problem;

    const std::int64_t pixelBytes = layout.rowLength * layout.rows;
    // Zero filling supplies the row padding, the pixels that run-length codes skip and the one
    // byte after the last row.
    QByteArray pixels(qsizetype(pixelBytes) + 1, '\0');
    if (layout.coding == PixelCoding::Uncompressed) {
        widenRows(layout, pixels.data());
    } else if (const auto problem = RunLengthRows(layout, pixels.data()).expand()) {
        return *problem;
    }
    // Has to come before describeAsProgramLayout, which overwrites the biSize that the start of
    // the table is worked out from.
    record.ColourTable = readColourTable(file, record, layout);
    record.PixelData = std::move(pixels);
    record.PaletteIndex = 0;
    describeAsProgramLayout(record, std::int32_t(pixelBytes));
    return record;
}

std::variant<PictureRecord, PictureProblem> decodeWindowsBitmap(QByteArrayView head,
                                                                QByteArray body)
{
    // How much of the body completes the 1,078 header bytes: 1,060 after a head of 18. A shorter
    // body is taken whole.
    const qsizetype headersInBody =
        std::clamp<qsizetype>(kBitmapPixelOffset - head.size(), 0, body.size());
    const QByteArray headers = head.toByteArray() + body.first(headersInBody);
    PictureRecord record;
    if (const auto problem = readBitmapHeaders(headers, record))
        return *problem;
    if (!isProgramBitmapLayout(record))
        return decodePaletteBitmap(head.toByteArray() + body);
    // Tested only now, since a file of another layout can be complete in fewer than 1,078 bytes.
    if (headers.size() < kBitmapPixelOffset)
        return PictureProblem::TooShort;
    PaletteBitmapLayout layout;
    // Only the headers are passed, so layout.pixels is empty here and the size of the pixels is
    // tested below instead.
    if (const auto problem = layoutOf(headers, record, layout))
        return *problem;

    const std::int64_t rowsSize = layout.rowLength * layout.rows;
    if (record.biSizeImage == 0)
        record.biSizeImage = std::int32_t(rowsSize);
    // Refuses a negative size too. A larger one is accepted, and its extra bytes stay in the pixel
    // array.
    if (record.biSizeImage < rowsSize)
        return PictureProblem::MissingPixels;
    const qsizetype stored = record.biSizeImage;
    if (stored > std::numeric_limits<std::int32_t>::max() - kBitmapPixelOffset)
        return PictureProblem::TooLarge;
    if (body.size() < headersInBody + stored)
        return PictureProblem::TooShort;

    // Read from the separate copy of the headers, so the move below may overwrite those in the
    // body.
    record.ColourTable = readColourTable(headers, record, layout);
    // The pixels move to the front of the buffer they were read into.
    std::memmove(body.data(), body.constData() + headersInBody, size_t(stored));
    body.truncate(stored + 1);
    body[stored] = 0;
    record.PixelData = std::move(body);
    record.PaletteIndex = 0;
    return record;
}

} // namespace brantel
