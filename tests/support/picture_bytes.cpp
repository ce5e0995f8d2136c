#include "picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace brantel::testing {

namespace {

// The type of `value` sets how many bytes are written, so callers cast constants: std::int16_t(8)
// takes two bytes where a plain 8 would take four.
template <typename Int> void append(QByteArray& out, Int value)
{
    char bytes[sizeof(Int)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(Int));
}

// Each entry blue, green, red, then its flags byte unless `withFlags` is false (the
// three-byte entries of the oldest headers).
template <typename Entries>
QByteArray colourTableBytes(const Entries& entries, bool withFlags = true)
{
    QByteArray table;
    for (const PaletteEntry& e : entries) {
        table.append(char(e.Blue)).append(char(e.Green)).append(char(e.Red));
        if (withFlags)
            table.append(char(e.Flags));
    }
    return table;
}

QByteArray infoHeader(const PaletteBitmapFields& f, std::int32_t colourCount,
                      std::int32_t pixelBytes)
{
    QByteArray header;
    append(header, f.infoSize);
    if (f.infoSize == 12) {
        append(header, std::uint16_t(f.width));
        append(header, std::uint16_t(f.height));
    } else {
        append(header, f.width);
        append(header, f.height);
    }
    append(header, std::int16_t(1));
    append(header, f.bitCount);
    if (f.infoSize >= 40) {
        append(header, f.compression);
        append(header, pixelBytes);
        append(header, std::int32_t(2835));
        append(header, std::int32_t(2835));
        append(header, f.clrUsed >= 0 ? f.clrUsed : colourCount);
        append(header, std::int32_t(0));
    }
    header.append(QByteArray(f.infoSize - header.size(), '\0'));
    return header;
}

} // namespace

QByteArray vantorFileDeclaring(std::int32_t width, std::int32_t height, std::int32_t storedSize,
                               const QByteArray& pixels, std::int32_t paletteIndex)
{
    QByteArray file("VNTR");
    file.append(QByteArray(16, 'x'));
    append(file, width);
    append(file, height);
    append(file, std::int16_t(8));
    file.append(QByteArray(10, 'y'));
    append(file, storedSize);
    file.append(pixels);
    file.append(QByteArray(20, 'z'));
    append(file, paletteIndex);
    return file;
}

QByteArray vantorFile(std::int32_t width, std::int32_t height, const QByteArray& pixels,
                      std::int32_t paletteIndex, std::int16_t bitCount)
{
    QByteArray file =
        vantorFileDeclaring(width, height, std::int32_t(pixels.size()), pixels, paletteIndex);
    // The bit count sits after 4 + 16 + 4 + 4 = 28 bytes; the 8 that the other builder wrote there
    // is replaced.
    qToLittleEndian(bitCount, file.data() + 28);
    return file;
}

Palette gradientPalette(std::uint8_t flags)
{
    Palette palette;
    for (int i = 0; i < 256; ++i)
        palette[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2), flags};
    return palette;
}

QByteArray paletteFileOf(const Palette& entries, const QByteArray& header)
{
    return header + colourTableBytes(entries);
}

QByteArray paletteFileBytes(const QByteArray& header, std::uint8_t flags)
{
    return paletteFileOf(gradientPalette(flags), header);
}

QByteArray paletteListFile(std::uint32_t count, const QList<std::int32_t>& indices,
                           const std::function<int(int)>& flags)
{
    QByteArray file(52, 'x');
    // The count goes over the filler at offset 4 and need not equal the number of palettes
    // appended.
    qToLittleEndian(count, file.data() + 4);
    for (qsizetype k = 0; k < indices.size(); ++k) {
        for (int i = 0; i < 256; ++i)
            file.append(char(i)).append(char(k)).append(char(255 - i)).append(char(flags(i)));
        // Each palette ends with its index in four bytes and four zero bytes, making 256 * 4 + 8 =
        // 1032 bytes per palette.
        char tail[8] = {};
        qToLittleEndian(indices[k], tail);
        file.append(tail, 8);
    }
    return file;
}

QByteArray windowsBitmapFile(const BitmapFields& f, const QByteArray& pixels,
                             const Palette& colours)
{
    const std::int32_t sizeImage =
        f.sizeImageField >= 0 ? f.sizeImageField : std::int32_t(pixels.size());
    const std::int32_t fileSize =
        f.fileSizeField >= 0 ? f.fileSizeField : std::int32_t(1078 + pixels.size());
    QByteArray file = f.type;
    append(file, fileSize);
    append(file, std::int16_t(0));
    append(file, std::int16_t(0));
    append(file, f.offBits);
    append(file, f.infoSize);
    append(file, f.width);
    append(file, f.height);
    append(file, std::int16_t(1));
    append(file, f.bitCount);
    append(file, f.compression);
    append(file, sizeImage);
    append(file, f.pelsPerMeter);
    append(file, f.pelsPerMeter);
    append(file, f.clrUsed);
    append(file, f.clrImportant);
    return file + colourTableBytes(colours) + pixels;
}

QByteArray paletteBitmapFile(const PaletteBitmapFields& f, const QByteArray& pixels)
{
    const QByteArray table = colourTableBytes(f.colours, f.infoSize != 12);
    const QByteArray info =
        infoHeader(f, std::int32_t(f.colours.size()), std::int32_t(pixels.size()));
    const std::int32_t offBits = std::int32_t(14 + info.size() + table.size() + f.gapAfterTable);
    QByteArray file("BM");
    append(file, std::int32_t(offBits + pixels.size()));
    append(file, std::int32_t(0));
    append(file, offBits);
    return file + info + table + QByteArray(f.gapAfterTable, '\x5A') + pixels;
}

QByteArray packedRows(const QList<QList<int>>& rows, int bitCount)
{
    QByteArray out;
    for (const QList<int>& row : rows) {
        QByteArray packed((row.size() * bitCount + 31) / 32 * 4, '\0');
        for (qsizetype x = 0; x < row.size(); ++x) {
            const qsizetype bit = x * bitCount;
            packed[bit / 8] = char(packed[bit / 8] | row[x] << (8 - bitCount - bit % 8));
        }
        out += packed;
    }
    return out;
}

QList<PaletteEntry> distinctColours(int count, std::uint8_t flags)
{
    QList<PaletteEntry> colours;
    for (int i = 0; i < count; ++i)
        colours.append(
            {std::uint8_t(i * 40), std::uint8_t(250 - i * 30), std::uint8_t(i * 7 + 1), flags});
    return colours;
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a caller cannot tell it from one of zero
    // length.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList allEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace brantel::testing
