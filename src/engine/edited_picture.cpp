#include "edited_picture.h"

#include "colour_table.h"
#include "decoder_messages.h"
#include "libpng_errors.h"
#include "messages.h"
#include "palette_bitmap_decoder.h"
#include "picture_format.h"
#include "picture_import.h"
#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <mutex>

namespace brantel {

namespace {

// The program's own PNG decoder: the image reader passes a palette PNG's indices beyond
// its palette as 0, and leaves libpng to print its errors on stderr. The calls that can
// fail are made by methods that hold nothing needing destruction between the long jump of
// an error and its target.
class PngDecoder {
    static constexpr png_alloc_size_t kLargestChunk = 8 << 20;

public:
    PngDecoder(QIODevice& file, QSize expected) : m_file(file), m_expected(expected)
    {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, m_errors.errorPointer(),
                                       &LibpngErrors::onError, &LibpngErrors::onWarning);
        if (m_png)
            m_info = png_create_info_struct(m_png);
        if (!m_info)
            return;
        png_set_read_fn(m_png, this, &PngDecoder::onRead);
        // A chunk is read whole before it is looked at, and its length is the file's word: no
        // chunk of a picture needs more than this (the pixels come in chunks of their own).
        png_set_chunk_malloc_max(m_png, kLargestChunk);
    }
    ~PngDecoder() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    // Whether the file was read, to its end unless its size is not the one expected;
    // when not, `error` says why.
    bool run()
    {
        if (!m_info)
            return m_errors.fail("out of memory");
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        png_read_info(m_png, m_info);
        m_decoded.size = QSize(int(png_get_image_width(m_png, m_info)),
                               int(png_get_image_height(m_png, m_info)));
        if (m_decoded.size != m_expected)
            return true;
        const bool indexed = png_get_color_type(m_png, m_info) == PNG_COLOR_TYPE_PALETTE;
        if (indexed)
            png_set_packing(m_png); // an index a byte, whatever the bit depth
        else
            askForArgb32();
        const int passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        if (!makeImage(indexed))
            return m_errors.fail("out of memory");
        // Each pass adds its pixels to the rows the passes before it left.
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < m_decoded.size.height(); ++y)
                png_read_row(m_png, m_decoded.image.scanLine(y), nullptr);
        }
        png_read_end(m_png, nullptr);
        return true;
    }

    QString error() const { return m_errors.text(); }
    const DecodedPng& decoded() const { return m_decoded; }

private:
    // Red, green, blue and alpha of 8 bits, in the byte order of a 32-bit 0xAARRGGBB.
    void askForArgb32()
    {
        png_set_expand(m_png); // a palette, grey below 8 bits, a transparent colour
        png_set_scale_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xff, PNG_FILLER_AFTER);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_bgr(m_png);
#else
        png_set_swap_alpha(m_png);
#endif
    }

    bool makeImage(bool indexed)
    {
        QImage& image = m_decoded.image;
        image = QImage(m_decoded.size, indexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32);
        if (image.isNull() || !indexed)
            return !image.isNull();
        png_colorp palette = nullptr;
        int entries = 0;
        png_get_PLTE(m_png, m_info, &palette, &entries);
        png_bytep alpha = nullptr;
        int alphas = 0;
        png_get_tRNS(m_png, m_info, &alpha, &alphas, nullptr);
        QList<QRgb> table(entries);
        for (int i = 0; i < entries; ++i)
            table[i] = qRgba(palette[i].red, palette[i].green, palette[i].blue,
                             i < alphas ? alpha[i] : 255);
        image.setColorTable(table);
        return true;
    }

    static void onRead(png_structp png, png_bytep data, size_t length)
    {
        auto* decoder = static_cast<PngDecoder*>(png_get_io_ptr(png));
        if (decoder->m_file.read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
            png_error(png, "the file ends early");
    }

    QIODevice& m_file;
    QSize m_expected;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    DecodedPng m_decoded;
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
    return importRefusalText({.reason = ImportRefusal::Reason::SizeDiffers,
                              .editedSize = edited,
                              .originalSize = original},
                             originalPath, {}, {});
}

} // namespace

std::variant<DecodedPng, QString> decodePng(QIODevice& file, QSize expected)
{
    PngDecoder decoder(file, expected);
    if (!decoder.run())
        return decoder.error();
    return decoder.decoded();
}

std::optional<IndicesBeyondPalette> indicesBeyondColourTable(const QImage& image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() >= 256)
        return std::nullopt;
    IndicesBeyondPalette found{image.colorCount(), 0, {}};
    for (int y = 0; y < image.height(); ++y) {
        const uchar* indices = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (indices[x] >= found.paletteSize && found.count++ == 0)
                found.first = {x, y};
        }
    }
    return found.count > 0 ? std::optional(found) : std::nullopt;
}

namespace {

// The edited picture, or why it cannot stand for the original's pixels.
using EditedRead = std::variant<QImage, QString>;

// Nor is an edited bitmap of at most 32,767 x 32,767 pixels larger than twice its rows at
// 8 bits a pixel (run-length codes can make a file a little larger than its rows).
constexpr qint64 kLargestEditedBitmap =
    2 * bitmapRowLength(kLargestDimension) * kLargestDimension + kBitmapPixelOffset;

// By the program's own PNG decoder, which sees indices beyond the palette.
EditedRead readEditedPng(const QString& path, QSize originalSize, const QString& originalPath)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadableText(path, file.errorString(), {});
    auto decoded = decodePng(file, originalSize);
    if (const auto* error = std::get_if<QString>(&decoded))
        return unreadableText(path, *error, {});
    DecodedPng& png = std::get<DecodedPng>(decoded);
    if (png.size != originalSize)
        return sizeDiffersText(png.size, originalSize, originalPath);
    return std::move(png.image);
}

// The image reader refuses a picture that needs more memory than its allocation limit (128
// MB by default). An edited picture is read only when it is the size of its original, and
// the largest original takes 4 GiB in true colour.
void allowTheLargestOriginal()
{
    static std::once_flag allowed;
    std::call_once(allowed, [] {
        constexpr qint64 largest = qint64(kLargestDimension) * kLargestDimension * 4;
        QImageReader::setAllocationLimit(
            std::max(QImageReader::allocationLimit(), int(largest / (1024 * 1024)) + 1));
    });
}

// The picture's pixels as a conversion of it shows them: rows of the 4-byte length, bottom
// row first unless its height is negative.
QImage bitmapImage(const PictureRecord& picture)
{
    const QImage stored(reinterpret_cast<const uchar*>(picture.PixelData.constData()),
                        picture.biWidth, std::abs(picture.biHeight),
                        bitmapRowLength(picture.biWidth), QImage::Format_Indexed8);
    QImage image = picture.biHeight < 0 ? stored.copy() : stored.mirrored();
    image.setColorTable(colourTable(picture.ColourTable));
    return image;
}

// The size a bitmap's headers give, when they can be read.
std::optional<QSize> declaredBitmapSize(const QString& path)
{
    constexpr qint64 kLargestHeaders = 14 + 124;
    const FileReadResult head = readFileStart(path, kLargestHeaders);
    PictureRecord headers;
    if (!head.ok || readBitmapHeaders(head.bytes, headers))
        return std::nullopt;
    return QSize(headers.biWidth, std::abs(headers.biHeight));
}

// Any picture the image reader takes, what it prints kept for the reason.
EditedRead readEditedImage(const QString& path, QSize originalSize, const QString& originalPath)
{
    allowTheLargestOriginal();
    const DecoderMessages printed;
    QImageReader reader(path);
    if (const QSize declared = reader.size(); declared.isValid() && declared != originalSize)
        return sizeDiffersText(declared, originalSize, originalPath);
    QImage image = reader.read();
    if (image.isNull())
        return unreadableText(path, reader.errorString(), printed.messages());
    return image;
}

// A palette bitmap is read by the program's own bitmap reader, the one every other input
// goes through, so that the import sees the indices and colours a conversion of it would.
// A true-colour one holds colours only, which the image reader gives as well.
EditedRead readEditedBitmap(const QString& path, QSize originalSize, const QString& originalPath)
{
    if (const auto declared = declaredBitmapSize(path); declared && *declared != originalSize)
        return sizeDiffersText(*declared, originalSize, originalPath);
    const FileReadResult file = readWholeFile(path, kLargestEditedBitmap);
    if (!file.ok)
        return messages::pictureUnreadable(path, file.reason);
    const auto decoded = decodePaletteBitmap(file.bytes);
    if (const auto* problem = std::get_if<PictureProblem>(&decoded)) {
        if (*problem == PictureProblem::TrueColourBitmap)
            return readEditedImage(path, originalSize, originalPath);
        return messages::tr("The edited file %1 cannot be read as a picture: %2")
            .arg(path, messages::pictureProblem(*problem));
    }
    return bitmapImage(std::get<PictureRecord>(decoded));
}

// By the reader that takes the file, told by its first bytes.
EditedRead readEdited(const QString& path, QSize originalSize, const QString& originalPath)
{
    // A named pipe or a device would be read without end, or hang the open itself.
    if (!QFileInfo(path).isFile())
        return messages::tr("The edited file %1 is not an ordinary file.").arg(path);
    const QByteArray start = readFileStart(path, 8).bytes;
    if (start == "\x89PNG\r\n\x1a\n")
        return readEditedPng(path, originalSize, originalPath);
    if (sniffKind(start) == PictureKind::WindowsBitmap)
        return readEditedBitmap(path, originalSize, originalPath);
    return readEditedImage(path, originalSize, originalPath);
}

} // namespace

QImage readEditedPicture(const QString& path, QSize originalSize, const QString& originalPath,
                         QString& reason)
{
    const EditedRead read = readEdited(path, originalSize, originalPath);
    if (const auto* why = std::get_if<QString>(&read)) {
        reason = *why;
        return {};
    }
    const QImage& image = std::get<QImage>(read);
    if (const auto beyond = indicesBeyondColourTable(image)) {
        reason = beyondPaletteText(path, *beyond);
        return {};
    }
    return image;
}

} // namespace brantel
