#include "palette_bitmaps.h"

#include <QtEndian>

namespace brantel::testing {

namespace {

template <typename Int> void append(QByteArray& out, Int value)
{
    char bytes[sizeof(Int)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(Int));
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

QByteArray paletteBitmapFile(const PaletteBitmapFields& f, const QByteArray& pixels)
{
    QByteArray table;
    for (const PaletteEntry& e : f.colours) {
        table.append(char(e.Blue)).append(char(e.Green)).append(char(e.Red));
        if (f.infoSize != 12)
            table.append(char(e.Flags));
    }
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

} // namespace brantel::testing
