// The picture in memory as the palette PNG's image: the rows the bitmap writer shows, top
// row first, with the palette's 256 colours in their order.

#include "engine/png_writer.h"
#include "support/picture_bytes.h"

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

// QImage aligns its scan lines to 4 bytes, so only the first width bytes of each are taken.
// Copying whole lines would mix alignment bytes into the comparison.
QByteArray rowsOf(const QImage& image)
{
    QByteArray rows;
    for (int y = 0; y < image.height(); ++y)
        rows.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
    return rows;
}

} // namespace

// Builds records directly in memory instead of opening files, so the row layout is tested apart
// from the reader.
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
        // Stored are 34 bytes, so the padding would be 34 / 2 - 2 = 15. The second row must start
        // at byte 2, not at byte 17 among the nines.
        QTest::newRow("game picture, padding above 10 counts as none")
            << record(2, 2, 4, bytesOf({1, 2, 3, 4}) + QByteArray(30, 9)) << false
            << bytesOf({1, 2, 3, 4});
        // The padding is 16 / 10 - 1 = 0.6, rounded to 1, so a row takes 2 bytes and ten rows need
        // 20. The 16 stored bytes cover eight rows, and the last two come out as index 0.
        QTest::newRow("game picture, last row past the stored bytes")
            << record(1, 10, 16, QByteArray(16, 5)) << false
            << bytesOf({5, 5, 5, 5, 5, 5, 5, 5, 0, 0});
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
        const QImage image = indexedImage(picture, isWindowsBitmap, gradientPalette());
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(rowsOf(image), topRowFirst);
    }

    void theColourTableIsThePaletteInOrderAndOpaque()
    {
        // The single pixel uses index 7, yet all 256 colours must be present: the table is not cut
        // down to those in use. qRgb sets alpha to 255, so the comparison also checks opacity.
        const QImage image = indexedImage(record(1, 1, 1, bytesOf({7})), false, gradientPalette(5));
        QCOMPARE(image.colorCount(), 256);
        for (int i = 0; i < 256; ++i)
            QCOMPARE(image.color(i), qRgb(i, 255 - i, i / 2));
    }
};

QTEST_GUILESS_MAIN(PngWriterTest)
#include "png_writer_test.moc"
