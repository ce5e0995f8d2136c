// How long a large bitmap of fewer than 8 bits a pixel, or run-length encoded, takes to be
// widened to the program's 8-bit layout as it opens. Run by hand:
// build-*/bench/palette_bitmap_bench.

#include "engine/palette_bitmap_decoder.h"

#include <QtEndian>
#include <QtTest>

using namespace brantel;

namespace {

constexpr int kWidth = 8160; // 32 runs of 255 pixels a row
constexpr int kHeight = 8192;

// A bitmap with a 40-byte header and a full colour table, followed by `pixels`.
QByteArray bitmapFile(int bitCount, int compression, const QByteArray& pixels)
{
    QByteArray file(14 + 40 + (4 << bitCount), '\0');
    const auto put32 = [&](int at, std::int32_t v) { qToLittleEndian(v, file.data() + at); };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, std::int32_t(file.size() + pixels.size()));
    put32(10, std::int32_t(file.size()));
    put32(14, 40);
    put32(18, kWidth);
    put32(22, kHeight);
    qToLittleEndian(std::int16_t(1), file.data() + 26);
    qToLittleEndian(std::int16_t(bitCount), file.data() + 28);
    put32(30, compression);
    put32(34, std::int32_t(pixels.size()));
    return file + pixels;
}

// Each row as 32 runs of 255 pixels of the two indices in `pair`, then the row's end.
QByteArray runRows(char pair)
{
    QByteArray rows;
    for (int y = 0; y < kHeight; ++y) {
        for (int run = 0; run < 32; ++run)
            rows += QByteArray{"\xff"} + pair;
        rows += QByteArray(2, '\0');
    }
    return rows + QByteArray("\0\1", 2);
}

} // namespace

class PaletteBitmapBench : public QObject {
    Q_OBJECT

private slots:
    void widened_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("1 bit") << bitmapFile(1, 0, QByteArray(kWidth / 8 * kHeight, '\x5a'));
        QTest::newRow("4 bits") << bitmapFile(4, 0, QByteArray(kWidth / 2 * kHeight, '\x12'));
        QTest::newRow("RLE8") << bitmapFile(8, 1, runRows('\x07'));
        QTest::newRow("RLE4") << bitmapFile(4, 2, runRows('\x12'));
    }
    void widened()
    {
        QFETCH(QByteArray, file);
        std::variant<PictureRecord, PictureProblem> decoded;
        QBENCHMARK
        {
            decoded = decodePaletteBitmap(file);
        }
        QVERIFY(std::holds_alternative<PictureRecord>(decoded));
    }
};

QTEST_GUILESS_MAIN(PaletteBitmapBench)
#include "palette_bitmap_bench.moc"
