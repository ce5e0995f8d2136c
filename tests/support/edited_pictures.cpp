/*
 * Builds test pictures by two routes that share one colour rule, gradientColour. saveEdited leaves
 * the encoding to Qt's image writers, while palettePng assembles a PNG chunk by chunk, so it can
 * store palettes and pass orders exactly as asked. Neither route checks `indices`, which must hold
 * at least width * height entries.
 */
#include "edited_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

namespace brantel::testing {

QRgb gradientColour(int index)
{
    // Entry 200 gives (200, 55, 100); the halving rounds down, so entry 201 has blue 100 too.
    return qRgb(index, 255 - index, index / 2);
}

bool saveEdited(const QString& path, int width, int height, const QList<int>& indices)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, gradientColour(indices[y * width + x]));
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path);
}

namespace {

quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // constant is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    // The checksum covers the type and the data, but the length counts the data alone.
    const QByteArray typed = type + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32Of(typed));
}

// The pixels of each pass, its rows each after the filter type "none".
QByteArray adam7Rows(int width, int height, const QByteArray& indices)
{
    struct Pass {
        int x0, y0, dx, dy;
    };
    constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray rows;
    for (const Pass& pass : passes) {
        // Without this skip, a pass with no columns would still add its filter bytes. At width 4
        // the second pass, starting at column 4, adds nothing.
        if (pass.x0 >= width)
            continue;
        for (int y = pass.y0; y < height; y += pass.dy) {
            rows += '\0';
            for (int x = pass.x0; x < width; x += pass.dx)
                rows += indices.at(qsizetype(y) * width + x);
        }
    }
    return rows;
}

} // namespace

QByteArray palettePng(int width, int height, const QByteArray& indices, int paletteEntries,
                      bool interlaced)
{
    QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height));
    header += QByteArray::fromHex("08030000") + char(interlaced ? 1 : 0); // 8 bits, palette
    QByteArray palette;
    for (int i = 0; i < paletteEntries; ++i) {
        const QRgb colour = gradientColour(i);
        palette += char(qRed(colour));
        palette += char(qGreen(colour));
        palette += char(qBlue(colour));
    }
    QByteArray rows;
    if (interlaced)
        rows = adam7Rows(width, height, indices);
    for (int y = 0; !interlaced && y < height; ++y)
        rows += '\0' + indices.mid(qsizetype(y) * width, width); // filter type none
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header);
    if (paletteEntries > 0)
        png += chunk("PLTE", palette);
    // qCompress puts a four-byte length before the zlib stream; IDAT takes only the stream.
    return png + chunk("IDAT", qCompress(rows).mid(4)) + chunk("IEND", {});
}

} // namespace brantel::testing
