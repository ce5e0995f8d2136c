#include "edited_picture.h"

#include "decoder_messages.h"
#include "libpng_errors.h"
#include "messages.h"
#include "picture_format.h"
#include "picture_import.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <csetjmp>
#include <mutex>
#include <vector>

namespace brantel {

namespace {

// Counts the pixels beyond the palette and keeps the first.
struct BeyondTally {
    IndicesBeyondPalette found;

    void scanRow(const uchar* indices, int width, int y)
    {
        for (int x = 0; x < width; ++x) {
            if (indices[x] >= found.paletteSize && found.count++ == 0)
                found.first = {x, y};
        }
    }
    std::optional<IndicesBeyondPalette> result() const
    {
        return found.count > 0 ? std::optional(found) : std::nullopt;
    }
};

// Reads every row of a PNG, as the image reader would, for what the reader does not say:
// the indices a palette PNG stores, and the decoder's own words when the file is broken
// (the reader leaves them to libpng, which prints them on stderr). The calls that can fail
// are made by methods that hold nothing needing destruction between the long jump of an
// error and its target.
class PngScan {
public:
    PngScan(QIODevice& file, QSize expected) : m_file(file), m_expected(expected)
    {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, m_errors.errorPointer(),
                                       &LibpngErrors::onError, &LibpngErrors::onWarning);
        if (m_png)
            m_info = png_create_info_struct(m_png);
        if (m_info)
            png_set_read_fn(m_png, this, &PngScan::onRead);
    }
    ~PngScan() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    PngScan(const PngScan&) = delete;
    PngScan& operator=(const PngScan&) = delete;

    // Whether the file was read, to its end unless its size is not the one expected;
    // when not, `error` says why.
    bool run()
    {
        if (!m_info)
            return m_errors.fail("out of memory");
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        png_read_info(m_png, m_info);
        m_size = QSize(int(png_get_image_width(m_png, m_info)),
                       int(png_get_image_height(m_png, m_info)));
        if (m_size != m_expected)
            return true;
        png_colorp palette = nullptr;
        int entries = 0;
        m_indexed = png_get_color_type(m_png, m_info) == PNG_COLOR_TYPE_PALETTE &&
                    png_get_PLTE(m_png, m_info, &palette, &entries);
        m_tally.found.paletteSize = entries;
        png_set_packing(m_png); // a palette picture's index in a byte, whatever the bit depth
        const int passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        m_width = m_size.width();
        m_height = m_size.height();
        m_rowBytes = png_get_rowbytes(m_png, m_info);
        // Rows of an interlaced picture are complete only after the last pass.
        const bool wholePicture = passes > 1 && m_indexed;
        m_pixels.resize(m_rowBytes * size_t(wholePicture ? m_height : 1));
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < m_height; ++y) {
                png_read_row(m_png, rowOf(wholePicture ? y : 0), nullptr);
                if (m_indexed && passes == 1)
                    m_tally.scanRow(rowOf(0), m_width, y);
            }
        }
        png_read_end(m_png, nullptr);
        if (wholePicture) {
            for (int y = 0; y < m_height; ++y)
                m_tally.scanRow(rowOf(y), m_width, y);
        }
        return true;
    }

    QString error() const { return m_errors.text(); }
    QSize size() const { return m_size; }
    std::optional<IndicesBeyondPalette> beyondPalette() const
    {
        return m_indexed ? m_tally.result() : std::nullopt;
    }

private:
    uchar* rowOf(int y) { return m_pixels.data() + size_t(y) * m_rowBytes; }
    static void onRead(png_structp png, png_bytep data, size_t length)
    {
        auto* scan = static_cast<PngScan*>(png_get_io_ptr(png));
        if (scan->m_file.read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
            png_error(png, "the file ends early");
    }

    QIODevice& m_file;
    QSize m_expected;
    QSize m_size;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    bool m_indexed = false;
    int m_width = 0;
    int m_height = 0;
    size_t m_rowBytes = 0;
    std::vector<uchar> m_pixels;
    BeyondTally m_tally;
    LibpngErrors m_errors;
};

QString beyondPaletteText(const QString& path, const IndicesBeyondPalette& beyond)
{
    return messages::tr("The edited file %1 has pixels whose palette index is not one of its "
                        "%2 colours: %3, the first at x %4, y %5 from the top left.")
        .arg(path)
        .arg(beyond.paletteSize)
        .arg(beyond.count)
        .arg(beyond.first.x())
        .arg(beyond.first.y());
}

QString unreadableText(const QString& path, const QString& error, const QStringList& printed)
{
    const QString said =
        printed.isEmpty() ? error : QStringLiteral("%1 (%2)").arg(error, printed.join("; "));
    return messages::tr("The edited file %1 cannot be read as a picture: %2.").arg(path, said);
}

QString sizeDiffersText(QSize edited, QSize original, const QString& originalPath)
{
    ImportRefusal refusal;
    refusal.reason = ImportRefusal::Reason::SizeDiffers;
    refusal.editedSize = edited;
    refusal.originalSize = original;
    return importRefusalText(refusal, originalPath, {});
}

} // namespace

std::variant<PngScanResult, QString> scanPng(QIODevice& file, QSize expected)
{
    PngScan scan(file, expected);
    if (!scan.run())
        return scan.error();
    return PngScanResult{scan.size(), scan.beyondPalette()};
}

std::optional<IndicesBeyondPalette> indicesBeyondColourTable(const QImage& image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() >= 256)
        return std::nullopt;
    BeyondTally tally;
    tally.found.paletteSize = image.colorCount();
    for (int y = 0; y < image.height(); ++y)
        tally.scanRow(image.constScanLine(y), image.width(), y);
    return tally.result();
}

namespace {

// What reading a PNG to its end shows: a size other than the original's, a decoder
// error or an index beyond its palette. Empty when the image reader can take it.
QString pngProblem(const QString& path, QSize originalSize, const QString& originalPath)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadableText(path, file.errorString(), {});
    const auto scanned = scanPng(file, originalSize);
    if (const auto* error = std::get_if<QString>(&scanned))
        return unreadableText(path, *error, {});
    const PngScanResult& png = std::get<PngScanResult>(scanned);
    if (png.size != originalSize)
        return sizeDiffersText(png.size, originalSize, originalPath);
    if (png.beyondPalette)
        return beyondPaletteText(path, *png.beyondPalette);
    return {};
}

// The reader refuses a picture of more memory than this, by default a few hundred megabytes.
// An edited picture is read only when it is the size of its original, and the largest
// original takes 4 GiB in true colour.
void allowTheLargestOriginal()
{
    static std::once_flag allowed;
    std::call_once(allowed, [] {
        constexpr qint64 largest = qint64(kLargestDimension) * kLargestDimension * 4;
        QImageReader::setAllocationLimit(
            std::max(QImageReader::allocationLimit(), int(largest / (1024 * 1024)) + 1));
    });
}

bool isPng(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8) == "\x89PNG\r\n\x1a\n";
}

} // namespace

QImage readEditedPicture(const QString& path, QSize originalSize, const QString& originalPath,
                         QString& reason)
{
    // A named pipe or a device would be read without end, or hang the open itself.
    if (!QFileInfo(path).isFile()) {
        reason = messages::tr("The edited file %1 is not an ordinary file.").arg(path);
        return {};
    }
    // A PNG is read first by the program's own decoder, whose errors go nowhere but here.
    if (isPng(path)) {
        reason = pngProblem(path, originalSize, originalPath);
        if (!reason.isEmpty())
            return {};
    }
    allowTheLargestOriginal();
    const DecoderMessages printed;
    QImageReader reader(path);
    if (const QSize declared = reader.size(); declared.isValid() && declared != originalSize) {
        reason = sizeDiffersText(declared, originalSize, originalPath);
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        reason = unreadableText(path, reader.errorString(), printed.messages());
        return {};
    }
    if (const auto beyond = indicesBeyondColourTable(image)) {
        reason = beyondPaletteText(path, *beyond);
        return {};
    }
    return image;
}

} // namespace brantel
