// Qt's own bitmap reader decodes every written bitmap to the expected colour at every
// pixel, top row first: odd widths, stored paddings that fit and that do not.

#include "support/sample_pictures.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// Checks written bitmaps with a decoder independent of this program's own code, so an error shared
// by its reader and writer cannot hide.
class QImageDecodesTest : public QObject {
    Q_OBJECT

private slots:
    // The column holds the sample's position in the list, which spares registering SamplePicture
    // as a column type.
    void everyPixelHasItsColour_data()
    {
        QTest::addColumn<int>("sample");
        for (int i = 0; i < samplePictures().size(); ++i)
            QTest::newRow(qPrintable(samplePictures()[i].name)) << i;
    }
    void everyPixelHasItsColour()
    {
        QFETCH(int, sample);
        const SamplePicture picture = samplePictures()[sample];
        QTemporaryDir folder;
        const QString bitmap = folder.filePath("out.bmp");
        QVERIFY(convertSample(picture, folder.path(), bitmap));

        const QImage image(bitmap, "BMP");
        QVERIFY(!image.isNull());
        // Without this check, an image larger than the sample could pass, as the loops visit only
        // the sample's own area.
        QCOMPARE(image.size(), QSize(picture.width, picture.height));
        const Palette palette = samplePalette();
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const PaletteEntry& e = palette[samplePixel(x, y)];
                // Comparing final colours catches wrong row order, wrong padding and swapped
                // colour channels alike. The first mismatch ends the test with its position; the
                // mask drops alpha so that the message shows six hex digits.
                if (image.pixel(x, y) != qRgb(e.Red, e.Green, e.Blue))
                    QFAIL(qPrintable(QString("pixel %1,%2 is #%3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))));
            }
        }
    }
};

QTEST_MAIN(QImageDecodesTest)
#include "qimage_decodes_test.moc"
