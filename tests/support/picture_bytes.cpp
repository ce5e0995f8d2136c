#include "picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace brantel::testing {

namespace {

template <typename Int> void append(QByteArray& out, Int value)
{
    char bytes[sizeof(Int)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(Int));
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
    QByteArray file = header;
    for (const PaletteEntry& e : entries)
        file.append(char(e.Blue)).append(char(e.Green)).append(char(e.Red)).append(char(e.Flags));
    return file;
}

QByteArray paletteFileBytes(const QByteArray& header, std::uint8_t flags)
{
    return paletteFileOf(gradientPalette(flags), header);
}

QByteArray paletteListFile(std::uint32_t count, const QList<std::int32_t>& indices,
                           const std::function<int(int)>& flags)
{
    QByteArray file(52, 'x');
    qToLittleEndian(count, file.data() + 4);
    for (qsizetype k = 0; k < indices.size(); ++k) {
        for (int i = 0; i < 256; ++i)
            file.append(char(i)).append(char(k)).append(char(255 - i)).append(char(flags(i)));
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
    for (const PaletteEntry& e : colours)
        file.append(char(e.Blue)).append(char(e.Green)).append(char(e.Red)).append(char(e.Flags));
    file.append(pixels);
    return file;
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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList allEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace brantel::testing
