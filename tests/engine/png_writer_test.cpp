// The picture in memory as a palette PNG: the rows the bitmap writer shows, top row first,
// with the palette's 256 colours in their order, whether the pixels are in memory or still
// in the picture's file.

#include "engine/picture_reader.h"
#include "engine/png_encoder.h"
#include "engine/png_writer.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"

#include <QImage>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// Lets a PictureRecord travel through a test data column. The macro has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(brantel::PictureRecord)

namespace {

// The size field is given apart from the bytes, so a case can make the two disagree. The trailing
// zero matches what the reader leaves in memory.
PictureRecord record(int width, int height, int sizeImage, const QByteArray& stored)
{
    PictureRecord r;
    r.biWidth = width;
    r.biHeight = height;
    r.biSizeImage = sizeImage;
    r.PixelData = stored + QByteArray(1, 0);
    return r;
}

QByteArray encoded(const PictureRecord& picture, bool isWindowsBitmap, const Palette& colours)
{
    StreamedPng png(picture, isWindowsBitmap, colours);
    QByteArray file;
    for (auto pieces = png.next(); !pieces.empty(); pieces = png.next()) {
        for (QByteArrayView piece : pieces)
            file += piece;
    }
    if (!png.failure().isEmpty())
        qWarning() << png.failure();
    return file;
}

// QImage aligns its scan lines to 4 bytes, so only the first width bytes of each are taken.
// Copying whole lines would mix alignment bytes into the comparison.
QByteArray rowsOf(const QImage& image)
{
    QByteArray rows;
    for (int y = 0; y < image.height(); ++y)
        rows.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
    return rows;
}

// The chunks of a PNG file by type, the data of each.
QHash<QByteArray, QByteArray> chunksOf(const QByteArray& png)
{
    QHash<QByteArray, QByteArray> chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        chunks.insert(png.mid(at + 4, 4), png.mid(at + 8, qsizetype(length)));
        at += 12 + qsizetype(length);
    }
    return chunks;
}

QByteArray counting(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

} // namespace

class PngWriterTest : public QObject {
    Q_OBJECT

private slots:
    void takesTheRowsTheBitmapShows_data()
    {
        QTest::addColumn<PictureRecord>("picture");
        QTest::addColumn<bool>("isWindowsBitmap");
        QTest::addColumn<QByteArray>("topRowFirst");
        QTest::newRow("game picture, stored padding 1")
            << record(3, 2, 8, bytesOf({1, 2, 3, 9, 4, 5, 6, 9})) << false
            << bytesOf({1, 2, 3, 4, 5, 6});
        QTest::newRow("game picture, padding above 10 counts as none")
            << record(2, 2, 4, bytesOf({1, 2, 3, 4}) + QByteArray(30, 9)) << false
            << bytesOf({1, 2, 3, 4});
        QTest::newRow("game picture, last row past the stored bytes")
            << record(1, 10, 16, QByteArray(16, 5)) << false
            << bytesOf({5, 5, 5, 5, 5, 5, 5, 5, 0, 0});
        QTest::newRow("game picture, a row cut short by the stored bytes")
            << record(3, 2, 5, bytesOf({1, 2, 3, 4})) << false << bytesOf({1, 2, 3, 4, 0, 0});
        QTest::newRow("Windows bitmap, bottom row first in 4-byte rows")
            << record(3, 2, 8, bytesOf({4, 5, 6, 0, 1, 2, 3, 0})) << true
            << bytesOf({1, 2, 3, 4, 5, 6});
        QTest::newRow("Windows bitmap of negative height, top row first")
            << record(3, -2, 8, bytesOf({1, 2, 3, 0, 4, 5, 6, 0})) << true
            << bytesOf({1, 2, 3, 4, 5, 6});
    }
    void takesTheRowsTheBitmapShows()
    {
        QFETCH(PictureRecord, picture);
        QFETCH(bool, isWindowsBitmap);
        QFETCH(QByteArray, topRowFirst);
        const QImage image = QImage::fromData(encoded(picture, isWindowsBitmap, gradientPalette()));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(rowsOf(image), topRowFirst);
    }

    // Every entry is stored, opaque and in order, even where a writer would rather store
    // the palette as something else: a grey ramp as a greyscale picture, black as unused.
    void thePaletteIsStoredWholeAndOpaque_data()
    {
        QTest::addColumn<Palette>("colours");
        Palette grey{};
        for (int i = 0; i < 256; ++i)
            grey[size_t(i)] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0};
        QTest::newRow("gradient, flags 5") << gradientPalette(5);
        QTest::newRow("grey ramp") << grey;
        QTest::newRow("all black") << Palette{};
    }
    void thePaletteIsStoredWholeAndOpaque()
    {
        QFETCH(Palette, colours);
        const QByteArray png = encoded(record(1, 1, 1, bytesOf({7})), false, colours);
        const auto chunks = chunksOf(png);
        QCOMPARE(chunks.value("IHDR").mid(8, 2), bytesOf({8, 3})); // 8 bits, palette
        QVERIFY(!chunks.contains("tRNS"));
        QByteArray expected;
        for (const PaletteEntry& e : colours)
            expected += bytesOf({e.Red, e.Green, e.Blue});
        QCOMPARE(chunks.value("PLTE"), expected);
        QVERIFY(chunks.contains("IEND"));
    }

    // A large picture read for writing keeps its pixels in its file: the PNG takes them
    // from there, group by group, as the same picture held in memory gives them.
    void aPictureLeftInItsFileGivesTheSamePng()
    {
        EngineFixture f;
        const int width = 1021, height = 1100; // several groups; rows of stored padding 3
        writeFile(f.path("in.bmp"), vantorFile(width, height, counting((width + 3) * height)));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("in.bmp"), {.reading = PixelReading::AsWritten}));
        QVERIFY(f.s().BitmapHeader.PixelFile);
        QVERIFY(WritePng(f.s(), f.host, f.path("fromFile.png")).ok);
        QVERIFY(OpenPicture(f.s(), f.host, f.path("in.bmp")));
        QVERIFY(!f.s().BitmapHeader.PixelFile);
        QVERIFY(WritePng(f.s(), f.host, f.path("fromMemory.png")).ok);

        QCOMPARE(readFile(f.path("fromFile.png")), readFile(f.path("fromMemory.png")));
        const QImage image(f.path("fromFile.png"));
        QCOMPARE(image.size(), QSize(width, height));
        QCOMPARE(image.pixelIndex(0, 1), (width + 3) % 251);
        QCOMPARE(image.pixelIndex(width - 1, height - 1), ((width + 3) * height - 4) % 251);
    }

    // The picture's file cut short after it was opened: nothing is written, in words that
    // say why, and no earlier file is replaced.
    void aPictureFileCutShortMeanwhileIsNotWritten()
    {
        EngineFixture f;
        writeFile(f.path("out.png"), "old contents");
        writeFile(f.path("in.bmp"), vantorFile(1024, 1100, counting(1024 * 1100)));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("in.bmp"), {.reading = PixelReading::AsWritten}));
        QVERIFY(QFile::resize(f.path("in.bmp"), 1024 * 550));

        const FileWriteResult result = WritePng(f.s(), f.host, f.path("out.png"));

        QVERIFY(!result.ok);
        QVERIFY2(result.reason.contains("shorter"), qPrintable(result.reason));
        QCOMPARE(readFile(f.path("out.png")), QByteArray("old contents"));
        QCOMPARE(QDir(f.path("")).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

QTEST_GUILESS_MAIN(PngWriterTest)
#include "png_writer_test.moc"
