// The palette index at a position of the picture in memory, counted from the top-left
// whichever order the rows are stored in, and how many pixels use an index, one index at a
// time or all at once.

#include "engine/picture_pixels.h"
#include "support/picture_bytes.h"

#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// A 3 x `height` picture; the stored bytes get the record's trailing zero.
PictureRecord pictureOf(int height, const QByteArray& stored, int sizeImage)
{
    PictureRecord picture;
    picture.biWidth = 3;
    picture.biHeight = height;
    picture.biSizeImage = sizeImage;
    picture.PixelData = stored + '\0';
    return picture;
}

// Top row 1 2 3, bottom row 4 5 6, each row padded by one byte of 9.
const QByteArray kTopFirst = bytesOf({1, 2, 3, 9, 4, 5, 6, 9});
const QByteArray kBottomFirst = bytesOf({4, 5, 6, 9, 1, 2, 3, 9});

} // namespace

class PicturePixelsTest : public QObject {
    Q_OBJECT

private slots:
    void indexAtAPosition_data()
    {
        QTest::addColumn<bool>("windowsBitmap");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("index"); // -1: outside the picture
        QTest::newRow("game picture, top left") << false << 2 << kTopFirst << QPoint(0, 0) << 1;
        QTest::newRow("game picture, second row past the padding")
            << false << 2 << kTopFirst << QPoint(0, 1) << 4;
        QTest::newRow("game picture, bottom right") << false << 2 << kTopFirst << QPoint(2, 1) << 6;
        QTest::newRow("bitmap stored bottom row first")
            << true << 2 << kBottomFirst << QPoint(0, 0) << 1;
        QTest::newRow("bitmap stored bottom row first, bottom right")
            << true << 2 << kBottomFirst << QPoint(2, 1) << 6;
        QTest::newRow("bitmap stored top row first")
            << true << -2 << kTopFirst << QPoint(1, 0) << 2;
        QTest::newRow("the padding is not a pixel")
            << false << 2 << kTopFirst << QPoint(3, 0) << -1;
        QTest::newRow("below the last row") << false << 2 << kTopFirst << QPoint(0, 2) << -1;
        QTest::newRow("left of the picture") << true << 2 << kBottomFirst << QPoint(-1, 0) << -1;
        QTest::newRow("beyond the stored bytes")
            << false << 2 << kTopFirst.left(5) << QPoint(1, 1) << 0;
    }
    void indexAtAPosition()
    {
        QFETCH(bool, windowsBitmap);
        QFETCH(int, height);
        QFETCH(QByteArray, stored);
        QFETCH(QPoint, at);
        QFETCH(int, index);
        const PictureRecord picture = pictureOf(height, stored, 8);
        const std::optional<std::uint8_t> found =
            pixelIndexAt(picture, windowsBitmap, at.x(), at.y());
        QCOMPARE(found.has_value(), index >= 0);
        if (found)
            QCOMPARE(int(*found), index);
    }

    void pixelsOfAnIndex_data()
    {
        QTest::addColumn<bool>("windowsBitmap");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        // Rows 7 7 1 and 7 0 7, padded with 7 and 0.
        const QByteArray sevens = bytesOf({7, 7, 1, 7, 7, 0, 7, 0});
        QTest::newRow("the padding does not count") << false << sevens << 7 << 4;
        QTest::newRow("a zero pixel, not the padding's") << false << sevens << 0 << 1;
        QTest::newRow("unused") << false << sevens << 200 << 0;
        QTest::newRow("the same rows as a bitmap") << true << sevens << 7 << 4;
        // Pixels 1 and 2 of the second row are not stored: they are drawn as index 0.
        QTest::newRow("missing bytes count as 0") << false << sevens.left(5) << 0 << 2;
        QTest::newRow("missing bytes do not count as 7") << false << sevens.left(5) << 7 << 3;
    }
    void pixelsOfAnIndex()
    {
        QFETCH(bool, windowsBitmap);
        QFETCH(QByteArray, stored);
        QFETCH(int, index);
        QFETCH(int, count);
        const PictureRecord picture = pictureOf(2, stored, 8);
        QCOMPARE(pixelsOfIndex(picture, windowsBitmap, std::uint8_t(index)), std::int64_t(count));
        QCOMPARE(pixelCounts(picture, windowsBitmap)[std::size_t(index)], std::int64_t(count));
    }
};

QTEST_MAIN(PicturePixelsTest)
#include "picture_pixels_test.moc"
