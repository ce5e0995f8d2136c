// Reading an edited picture to put back: a picture whose pixels cannot stand for the
// original's is refused in one sentence naming the file, before its pixels are decoded
// where its size already tells, and nothing the decoders print reaches the output.

#include "engine/decoder_messages.h"
#include "engine/edited_picture.h"
#include "support/edited_pictures.h"
#include "support/picture_bytes.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Writes small PNG and BMP files to a temporary folder and reads them through readEditedPicture,
// which gives either an image and an empty message, or a null image and one sentence. Refusals are
// compared with the exact sentence, accepted pictures index by index. init() runs before each test
// function and data row, so a decoder warning that escapes collection fails whichever test caused
// it.
const QSize kOriginalSize(2, 2);

// 9 x 9, so that each of the seven passes of an interlaced file holds pixels: index i % 16,
// and `beyond` at the pixels given.
QByteArray nineByNine(std::initializer_list<QPoint> beyond = {})
{
    QByteArray indices(81, '\0');
    for (int i = 0; i < 81; ++i)
        indices[i] = char(i % 16);
    // 16 is the first index past a 16-colour palette. The point {5, 3} lands at byte 3 * 9 + 5 =
    // 32.
    for (const QPoint p : beyond)
        indices[p.y() * 9 + p.x()] = char(16);
    return indices;
}

} // namespace

class EditedPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Qt forgets the failOnWarning pattern when a test function ends, so it is set here and not
    // once for the class.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void aPictureThatCannotStandForTheOriginalIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QSize>("originalSize");
        // Of the four indices only 10 and 200 are past the last entry, 3. They are the second row
        // of a picture two wide, hence the count of 2 and the position x 0, y 1.
        QTest::newRow("PNG indices beyond its palette")
            << "e.png" << palettePng(2, 2, bytesOf({0, 1, 10, 200}), 4)
            << "The edited file %1 has pixels whose palette index is not one of its 4 colours: "
               "2, the first at x 0, y 1 from the top left."
            << kOriginalSize;
        // The words after the last file-specific part come from libpng, so a libpng that words
        // this error differently would fail the row.
        QTest::newRow("PNG without a palette")
            << "e.png" << palettePng(2, 2, bytesOf({0, 1, 2, 3}), 0)
            << "The edited file %1 cannot be read as a picture: IDAT: Missing PLTE before IDAT."
            << kOriginalSize;
        QTest::newRow("PNG with fewer pixels than it declares")
            << "e.png" << palettePng(2, 2, bytesOf({0, 1, 2}), 4)
            << "The edited file %1 cannot be read as a picture: Not enough image data."
            << kOriginalSize;
        // The file is built without pixels, so decoding it first would end in another sentence.
        // Getting the one about size shows that the declared size is compared before that.
        QTest::newRow("PNG of a size no memory holds")
            << "e.png" << palettePng(100000, 100000, {}, 4)
            << "The edited picture is 100000 x 100000 pixels; the original orig.bmp is 2 x 2."
            << kOriginalSize;
        // A row of 3 pixels is padded to 4 bytes, so two rows take the 8 bytes given.
        QTest::newRow("bitmap of another size")
            << "e.bmp" << windowsBitmapFile(BitmapFields{.width = 3}, QByteArray(8, '\0'))
            << "The edited picture is 3 x 2 pixels; the original orig.bmp is 2 x 2."
            << kOriginalSize;
        // Interlacing stores pixel (8, 8) in the first pass and the other two in the last. The
        // message must still name (5, 3), the first one in reading order, so the position cannot
        // be taken from the order in the file.
        QTest::newRow("interlaced PNG indices beyond its palette")
            << "e.png" << palettePng(9, 9, nineByNine({{5, 3}, {8, 8}, {0, 7}}), 16, true)
            << "The edited file %1 has pixels whose palette index is not one of its 16 colours: "
               "3, the first at x 5, y 3 from the top left."
            << QSize(9, 9);
    }
    void aPictureThatCannotStandForTheOriginalIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QFETCH(QSize, originalSize);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        writeFile(path, file);
        QString said;
        const QImage image = readEditedPicture(path, originalSize, "orig.bmp", said);
        QVERIFY(image.isNull());
        // replace() puts the full path where %1 stands; a reason without %1 is compared unchanged.
        QCOMPARE(said, reason.replace("%1", path));
    }

    // What a decoder prints while a picture is read is kept for the picture's line, from
    // this thread only, and nothing reaches the output (any warning fails this test).
    void whatDecodersPrintIsKept()
    {
        QStringList kept;
        QStringList keptElsewhere;
        {
            const DecoderMessages printed;
            qWarning("libpng warning: iCCP: known incorrect sRGB profile");
            // The other thread prints while `printed` is still collecting, so its message would
            // turn up in `kept` if collection were shared. join() makes sure keptElsewhere is
            // written before it is compared.
            std::thread([&] {
                const DecoderMessages other;
                qWarning("QImageIOHandler: Rejecting image");
                keptElsewhere = other.messages();
            }).join();
            kept = printed.messages();
        }
        QCOMPARE(kept, QStringList{"libpng warning: iCCP: known incorrect sRGB profile"});
        QCOMPARE(keptElsewhere, QStringList{"QImageIOHandler: Rejecting image"});
    }

    void aPictureWithinItsPaletteIsRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("indices");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a palette of 4")
            << palettePng(2, 2, bytesOf({0, 1, 3, 2}), 4) << bytesOf({0, 1, 3, 2}) << kOriginalSize;
        // With 256 entries no byte value is out of range, so index 255 must be accepted.
        QTest::newRow("a palette of 256, its last entry")
            << palettePng(2, 2, bytesOf({255, 0, 128, 255}), 256) << bytesOf({255, 0, 128, 255})
            << kOriginalSize;
        QTest::newRow("interlaced")
            << palettePng(9, 9, nineByNine(), 16, true) << nineByNine() << QSize(9, 9);
    }
    void aPictureWithinItsPaletteIsRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, indices);
        QFETCH(QSize, size);
        QTemporaryDir folder;
        writeFile(folder.filePath("e.png"), file);
        QString said;
        const QImage image = readEditedPicture(folder.filePath("e.png"), size, {}, said);
        QCOMPARE(said, QString());
        QCOMPARE(image.size(), size);
        // Pixels are walked row by row: at width 9, i = 32 is x 5, y 3. The quint8 cast matters
        // where char is signed, as index 255 would otherwise be compared as -1.
        for (int i = 0; i < indices.size(); ++i)
            QCOMPARE(image.pixelIndex(i % size.width(), i / size.width()), int(quint8(indices[i])));
    }

    // A palette bitmap comes through the program's own reader: its top row is the last one
    // stored unless its height is negative, and its colours are its table's, opaque whatever
    // the entries' fourth byte, black past the table's entries.
    void aPaletteBitmapIsReadTopRowFirst_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bitCount");
        QTest::addColumn<QList<QList<int>>>("topRowFirst");
        const QList<QList<int>> rows{{0, 1, 2}, {3, 2, 1}};
        QTest::newRow("bottom-up, 8 bits") << 2 << 8 << QList<QList<int>>{rows[1], rows[0]};
        QTest::newRow("top-down, 8 bits") << -2 << 8 << rows;
        QTest::newRow("bottom-up, 4 bits") << 2 << 4 << QList<QList<int>>{rows[1], rows[0]};
        QTest::newRow("top-down, 1 bit") << -2 << 1 << QList<QList<int>>{{0, 1, 1}, {1, 0, 0}};
    }
    void aPaletteBitmapIsReadTopRowFirst()
    {
        QFETCH(int, height);
        QFETCH(int, bitCount);
        QFETCH(QList<QList<int>>, topRowFirst);
        const QList<PaletteEntry> colours = distinctColours(bitCount == 1 ? 2 : 4, 0x80);
        // Turns the expected picture back into file order. For the two 8-bit rows this gives the
        // same stored pixels, so only the sign of the height decides which row ends up on top.
        const QList<QList<int>> stored =
            height < 0 ? topRowFirst : QList<QList<int>>{topRowFirst[1], topRowFirst[0]};
        QTemporaryDir folder;
        const QString path = folder.filePath("e.bmp");
        writeFile(path, paletteBitmapFile({.width = 3,
                                           .height = height,
                                           .bitCount = std::int16_t(bitCount),
                                           .colours = colours},
                                          packedRows(stored, bitCount)));
        QString said;
        const QImage image = readEditedPicture(path, QSize(3, 2), "orig.bmp", said);
        QCOMPARE(said, QString());
        QCOMPARE(image.size(), QSize(3, 2));
        // The file stores 2 or 4 colours, yet the image's table always has 256. That is why entry
        // 255 can be asked for in each data row, and it must be black.
        QCOMPARE(image.colorCount(), 256);
        QCOMPARE(image.color(255), qRgb(0, 0, 0));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const PaletteEntry& e = colours[topRowFirst[y][x]];
                QCOMPARE(image.pixelIndex(x, y), topRowFirst[y][x]);
                // qRgb sets alpha to 255, so this comparison also fails if a pixel is not opaque.
                QCOMPARE(image.pixel(x, y), qRgb(e.Red, e.Green, e.Blue));
            }
        }
    }
};

QTEST_GUILESS_MAIN(EditedPictureTest)
#include "edited_picture_test.moc"
