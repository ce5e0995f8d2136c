/*
 * Encodes a picture's palette indices as a PNG, piece by piece. The StreamedPng constructor has
 * PngStream write the header and palette; each next() then encodes groups of rows until libpng has
 * delivered bytes through onWrite, and hands out a view of them. A piece must be used before
 * next() is called again, because that call empties the buffer behind it. Failures, from libpng or
 * from reading the stored rows, end up in m_failure and end the pieces.
 */
#include "png_encoder.h"

#include "libpng_errors.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>

namespace brantel {

// Every libpng call goes through one of these methods, which hold nothing that needs
// destroying between the long jump of an error and its target.
class PngStream {
public:
    PngStream()
    {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, m_errors.errorPointer(),
                                        &LibpngErrors::onError, &LibpngErrors::onWarning);
        if (m_png)
            m_info = png_create_info_struct(m_png);
        // libpng keeps this address and onWrite casts it back, so the object must not move while
        // the write struct exists.
        if (m_png && m_info)
            png_set_write_fn(m_png, this, &PngStream::onWrite, nullptr);
    }
    ~PngStream() { png_destroy_write_struct(&m_png, &m_info); }
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    bool begin(int width, int rows, const png_color* palette)
    {
        if (!m_info)
            return m_errors.fail("out of memory");
        // The jump target is valid only while the function that set it is running, so each method
        // that calls libpng sets its own.
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        png_set_IHDR(m_png, m_info, png_uint_32(width), png_uint_32(rows), 8,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(m_png, m_info, palette, 256);
        png_write_info(m_png, m_info);
        return true;
    }
    bool writeRow(const uchar* row)
    {
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        png_write_row(m_png, row);
        return true;
    }
    bool end()
    {
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        png_write_end(m_png, m_info);
        return true;
    }

    // What the calls wrote since the output was last taken.
    QByteArray& output() { return m_output; }
    QString error() const { return m_errors.text(); }

private:
    static void onWrite(png_structp png, png_bytep data, size_t length)
    {
        static_cast<PngStream*>(png_get_io_ptr(png))
            ->m_output.append(reinterpret_cast<const char*>(data), qsizetype(length));
    }

    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    QByteArray m_output;
    LibpngErrors m_errors;
};

namespace {

std::array<png_color, 256> pngPalette(const Palette& colours)
{
    std::array<png_color, 256> palette{};
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = {colours[i].Red, colours[i].Green, colours[i].Blue};
    return palette;
}

} // namespace

// The picture is held by reference and must outlive this object; the colours are needed only
// during construction. A failure here is kept for next() to act on, not thrown.
StreamedPng::StreamedPng(const PictureRecord& picture, bool isWindowsBitmap, const Palette& colours,
                         std::function<void(std::int64_t)> encoded)
    : m_picture(picture), m_layout(pixelLayout(picture, isWindowsBitmap)),
      m_encoded(std::move(encoded)), m_png(std::make_unique<PngStream>()),
      m_rowsPerGroup(rowsPerGroup(m_layout)), m_row(qsizetype(m_layout.width), '\0')
{
    const std::array<png_color, 256> palette = pngPalette(colours);
    if (!m_png->begin(int(m_layout.width), int(m_layout.rows), palette.data()))
        m_failure = m_png->error();
}

// Defined here because destroying m_png needs the complete PngStream, which the header only
// declares.
StreamedPng::~StreamedPng() = default;

std::span<const QByteArrayView> StreamedPng::next()
{
    QByteArray& output = m_png->output();
    // On the first call m_piece is still empty, so the header and palette written by the
    // constructor stay and go out as the first piece.
    if (!m_piece.isEmpty()) // what the last call handed over has been written
        output.resize(0);
    m_piece = {};
    // A group of even rows can compress into nothing yet: go on until there is output.
    while (m_failure.isEmpty() && !m_finished && output.isEmpty()) {
        if (m_nextRow < m_layout.rows) {
            if (!encodeGroup())
                break;
        } else {
            // Set before end() is tried, so the closing chunk is attempted once, whether or not it
            // succeeds.
            m_finished = true;
            if (!m_png->end())
                m_failure = m_png->error();
        }
    }
    if (!m_failure.isEmpty() || output.isEmpty())
        return {};
    m_piece = output;
    return {&m_piece, 1};
}

// Encodes the next group of rows, each from the stored row the written bitmap shows there.
bool StreamedPng::encodeGroup()
{
    const std::int64_t first = m_nextRow;
    const std::int64_t end = std::min(m_layout.rows, first + m_rowsPerGroup);
    // When rows are stored bottom up, the group's last row has the lowest offset: with 4 rows of 8
    // bytes, rows 0 and 1 lie at 24 and 16, so bytes 16 to 31 are fetched. The braces make minmax
    // return values; its two-argument form would return references to expired temporaries.
    const auto [from, last] =
        std::minmax({m_layout.offsetOf(0, first), m_layout.offsetOf(0, end - 1)});
    const std::optional<QByteArrayView> stored =
        storedBytes(m_picture, from, last + m_layout.rowLength, m_group, m_failure);
    if (!stored)
        return false;
    for (std::int64_t y = first; y < end; ++y) {
        const std::int64_t offset = m_layout.offsetOf(0, y) - from;
        // If 12 bytes came back and a row of width 8 starts at offset 8, 4 are available and the
        // other 4 become zeros.
        const std::int64_t available =
            std::clamp<std::int64_t>(stored->size() - offset, 0, m_layout.width);
        const char* row = m_row.constData();
        if (available == m_layout.width) {
            row = stored->constData() + offset;
        } else {
            // The buffer is shared by all short rows, so it is cleared first to keep an earlier
            // row's pixels from showing through.
            m_row.fill('\0');
            if (available > 0)
                std::memcpy(m_row.data(), stored->constData() + offset, size_t(available));
        }
        if (!m_png->writeRow(reinterpret_cast<const uchar*>(row))) {
            m_failure = m_png->error();
            return false;
        }
    }
    m_nextRow = end;
    // Reported only once the whole group is encoded. Zero-filled pixels count and padding does
    // not, so the reports of a complete run add up to pixelBytes().
    if (m_encoded)
        m_encoded((end - first) * m_layout.width);
    return true;
}

} // namespace brantel
