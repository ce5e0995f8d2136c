// Thumbnails made from picture files: their size, the pixel each position takes whatever
// the picture's stored layout, the colours, and the reasons a picture gives none.

#include "engine/messages.h"
#include "gallery/thumbnail.h"
#include "support/picture_bytes.h"
#include "thumbnail_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

#include <sys/stat.h>

using namespace brantel;
using namespace brantel::testing;

namespace {

// The ways a picture's rows can lie in its file. pictureFile() stores the same grid in each, so
// one expectation serves them all.
enum class Layout { GamePicture, BitmapBottomFirst, BitmapTopFirst, FourBitBitmap };

// The picture is a 2 x 2 grid of blocks, block (bx, by) of index 1 + bx + 2 by: whatever the
// scale, a thumbnail of even sides shows the same grid.
std::uint8_t blockIndex(int x, int y, int width, int height)
{
    // Multiplying before dividing gives 0 for the first half and 1 for the second. Pixel (5, 1) of
    // an 8 x 4 picture is 1 + 1 + 0 = 2, and so is position (40, 8) of its 64 x 32 thumbnail,
    // which covers that pixel. The indices are 1 to 4, never 0.
    return std::uint8_t(1 + x * 2 / width + 2 * (y * 2 / height));
}

// Widened to one byte a pixel by the reader, its 16 colours first in the colour table.
QByteArray fourBitBitmap(int width, int height)
{
    QList<QList<int>> rows;
    // The rows are gathered from the bottom up because the height given below is positive, which
    // in a bitmap means that the bottom row is stored first.
    for (int y = height - 1; y >= 0; --y) {
        QList<int> row;
        for (int x = 0; x < width; ++x)
            row.append(blockIndex(x, y, width, height));
        rows.append(row);
    }
    PaletteBitmapFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitCount = 4;
    fields.colours = distinctColours(16);
    return paletteBitmapFile(fields, packedRows(rows, 4));
}

// Only a game picture takes the padding asked for. A bitmap's row length follows from its width
// alone, so the argument has no effect on the other layouts.
QByteArray pictureFile(Layout layout, int width, int height, int padding = 0)
{
    if (layout == Layout::FourBitBitmap)
        return fourBitBitmap(width, height);
    const int rowLength =
        layout == Layout::GamePicture ? width + padding : int(bitmapRowLength(width));
    QByteArray pixels;
    for (int stored = 0; stored < height; ++stored) {
        // Here stored counts rows in file order and y is the row of the picture: with 6 rows
        // stored bottom first, stored row 0 is y = 5.
        const int y = layout == Layout::BitmapBottomFirst ? height - 1 - stored : stored;
        QByteArray row(rowLength, char(0xEE)); // padding that must not show
        for (int x = 0; x < width; ++x)
            row[x] = char(blockIndex(x, y, width, height));
        pixels.append(row);
    }
    // The row padding is not passed on and shows only in the number of pixel bytes: 40 x 20 with
    // padding 2 has 840 bytes instead of 800.
    if (layout == Layout::GamePicture)
        return vantorFile(width, height, pixels);
    BitmapFields fields;
    fields.width = width;
    // A negative height is how a bitmap says that its top row comes first.
    fields.height = layout == Layout::BitmapTopFirst ? -height : height;
    return windowsBitmapFile(fields, pixels);
}

} // namespace

// Each test writes one picture file and calls makeThumbnail() on it directly, with no model or
// worker threads, so a failure here lies in the thumbnail itself and not in the order of work. The
// files share one temporary folder, and a data row may write over the file of the row before.
class ThumbnailTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Automatic selection is off and the palette paths are empty, so a game picture can only get
    // the palette given here, told by the 77 in the green of every entry.
    ThumbnailColours m_colours{false, {}, paletteOf(77)};

    QString written(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.path() + u'/' + name;
        writeFile(path, bytes);
        return path;
    }

private slots:
    void sizeFitsTheSquare_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("side");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("enlarged") << QSize(8, 4) << 64 << QSize(64, 32);
        QTest::newRow("reduced") << QSize(400, 1000) << 100 << QSize(40, 100);
        QTest::newRow("square") << QSize(3, 3) << 256 << QSize(256, 256);
        // 64 x 2 / 3 is 42.67, which cutting off would make 42.
        QTest::newRow("rounded to the nearest") << QSize(2, 3) << 64 << QSize(43, 64);
        // 64 / 300 rounds to 0, and an image without rows would be null, so the shorter side is
        // held at 1 or more.
        QTest::newRow("a thin picture keeps one row") << QSize(300, 1) << 64 << QSize(64, 1);
    }
    void sizeFitsTheSquare()
    {
        QFETCH(QSize, picture);
        QFETCH(int, side);
        QFETCH(QSize, expected);
        QCOMPARE(thumbnailSize(picture, side), expected);
    }

    // Every position takes its nearest pixel, top row at the top, padding never shown.
    void nearestPixelOfEveryLayout_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("side");
        // All sizes here give thumbnails with two even sides, as the comparison of grids needs: 8
        // x 4 at 64 gives 64 x 32, and 10 x 6 at 80 gives 80 x 48. Keep to that when adding a row.
        QTest::newRow("game picture enlarged") << Layout::GamePicture << 8 << 4 << 0 << 64;
        QTest::newRow("game picture reduced") << Layout::GamePicture << 400 << 200 << 0 << 100;
        QTest::newRow("game picture with row padding")
            << Layout::GamePicture << 40 << 20 << 2 << 80;
        QTest::newRow("large game picture, read row by row")
            << Layout::GamePicture << 1200 << 1000 << 1 << 120;
        // Bitmap rows are filled up to a multiple of 4 bytes, so the widths 10 and 14 are stored
        // as 12 and 16 and do have padding, although the column says 0.
        QTest::newRow("bitmap stored bottom row first")
            << Layout::BitmapBottomFirst << 10 << 6 << 0 << 80;
        QTest::newRow("bitmap stored top row first")
            << Layout::BitmapTopFirst << 14 << 4 << 0 << 70;
        QTest::newRow("4-bit bitmap") << Layout::FourBitBitmap << 6 << 4 << 0 << 60;
    }
    void nearestPixelOfEveryLayout()
    {
        QFETCH(Layout, layout);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, padding);
        QFETCH(int, side);
        PaletteCache palettes;
        const Thumbnail t =
            makeThumbnail(written("p.bmp", pictureFile(layout, width, height, padding)), m_colours,
                          palettes, side);
        // Checked first so that a picture that fails reports its reason rather than a mismatch of
        // sizes.
        QVERIFY2(t.problem.isEmpty(), qPrintable(t.problem));
        QCOMPARE(t.image.size(), thumbnailSize(QSize(width, height), side));
        QCOMPARE(t.image.format(), QImage::Format_Indexed8);
        // Indices are compared, not colours, so the palette plays no part. A padding byte would
        // read as 238, and rows in the wrong order would swap 1 and 2 with 3 and 4.
        for (int y = 0; y < t.image.height(); ++y)
            for (int x = 0; x < t.image.width(); ++x)
                QCOMPARE(t.image.pixelIndex(x, y),
                         blockIndex(x, y, t.image.width(), t.image.height()));
    }

    // A game picture in the current palette (no automatic selection), a Windows bitmap
    // always in its own colours.
    void coloursWithoutAutomaticSelection()
    {
        PaletteCache palettes;
        const Thumbnail game = makeThumbnail(
            written("g.bmp", pictureFile(Layout::GamePicture, 8, 4)), m_colours, palettes, 64);
        QCOMPARE(game.image.colorTable(), tableOf(paletteOf(77)));
        // Made with the same cache and colours as the game picture before it, whose palette must
        // not carry over.
        const Thumbnail bitmap =
            makeThumbnail(written("w.bmp", pictureFile(Layout::BitmapBottomFirst, 8, 4)), m_colours,
                          palettes, 64);
        QCOMPARE(bitmap.image.colorTable(), tableOf(gradientPalette()));
    }

    void unreadablePictureGivesItsReason_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file of that name
        QTest::addColumn<QString>("reason");
        const QByteArray game = pictureFile(Layout::GamePicture, 8, 4);
        const QByteArray large = pictureFile(Layout::GamePicture, 1200, 1000);
        BitmapFields trueColour;
        trueColour.bitCount = 24;
        QTest::newRow("missing") << QByteArray() << messages::pictureMissing();
        QTest::newRow("not a picture") << QByteArray("hello") << messages::notValidBitmap();
        QTest::newRow("game picture cut short")
            << game.left(game.size() - 10) << messages::pictureProblem(PictureProblem::TooShort);
        // The large picture is cut as well, so that reading row by row notices the missing end and
        // gives the same reason as the small picture does.
        QTest::newRow("large game picture cut short")
            << large.left(large.size() - 10) << messages::pictureProblem(PictureProblem::TooShort);
        // The pixel bytes are there, so it is the width that must be refused.
        QTest::newRow("width 0") << vantorFile(0, 4, QByteArray(8, 1))
                                 << messages::pictureProblem(PictureProblem::BadDimensions);
        QTest::newRow("true-colour bitmap")
            << windowsBitmapFile(trueColour, QByteArray(24, 1))
            << messages::pictureProblem(PictureProblem::TrueColourBitmap);
    }
    void unreadablePictureGivesItsReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = m_folder.path() + "/bad.bmp";
        // The rows share this path. Without the removal, a row that expects no file could find the
        // one left by another row.
        QFile::remove(path);
        if (!bytes.isEmpty())
            writeFile(path, bytes);
        PaletteCache palettes;
        const Thumbnail t = makeThumbnail(path, m_colours, palettes, 64);
        QVERIFY(t.image.isNull());
        QCOMPARE(t.problem, reason);
    }

    // Nothing a worker could wait on for ever, nor read as a picture.
    void notAFileIsMissing_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a folder") << false;
        QTest::newRow("a pipe with no writer") << true;
    }
    void notAFileIsMissing()
    {
        QFETCH(bool, pipe);
        const QString path = m_folder.path() + (pipe ? "/pipe.bmp" : "/folder.bmp");
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here. A thumbnail that simply opened the path would hang the test instead of
        // failing it.
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path));
        PaletteCache palettes;
        const Thumbnail t = makeThumbnail(path, m_colours, palettes, 64);
        QVERIFY(t.image.isNull());
        // The same words as for a path where nothing exists, for the folder and the pipe alike.
        QCOMPARE(t.problem, messages::pictureMissing());
    }
};

QTEST_GUILESS_MAIN(ThumbnailTest)
#include "thumbnail_test.moc"
