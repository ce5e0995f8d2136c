// Loading the temporary bitmap for the preview: its own size, stretched without smoothing,
// and the message for a file that cannot be loaded.

#include "engine/preview_image.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"

#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// A 4 x 2 bitmap whose top row is indices 0 1 2 3 and bottom row 4 5 6 7.
QByteArray twoRowBitmap()
{
    return windowsBitmapFile({}, bytesOf({4, 5, 6, 7, 0, 1, 2, 3}));
}

QRgb colourOf(int index)
{
    const PaletteEntry e = gradientPalette()[index];
    return qRgb(e.Red, e.Green, e.Blue);
}

} // namespace

class PreviewImageTest : public QObject {
    Q_OBJECT

private slots:
    void loadsAtItsOwnOrTheRequestedSize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("loaded");
        QTest::newRow("own size") << QSize(0, 0) << QSize(4, 2);
        QTest::newRow("stretched each way") << QSize(40, 6) << QSize(40, 6);
        QTest::newRow("zero height keeps its own") << QSize(8, 0) << QSize(8, 2);
    }
    void loadsAtItsOwnOrTheRequestedSize()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, loaded);
        EngineFixture f;
        writeFile(f.path("temp.bmp"), twoRowBitmap());

        const QImage image = LoadBitmapHandle(f.host, f.path("temp.bmp"), requested);
        QCOMPARE(image.size(), loaded);
        QVERIFY(f.host.calls.isEmpty());
        // Nearest pixel, never a blend: every pixel is the colour of the source pixel it covers.
        for (int y = 0; y < loaded.height(); ++y) {
            for (int x = 0; x < loaded.width(); ++x) {
                const int index = (y * 2 / loaded.height()) * 4 + x * 4 / loaded.width();
                QCOMPARE(image.pixel(x, y), colourOf(index));
            }
        }
    }

    // A bitmap of less than a byte a pixel is stretched from its colours, pixel by pixel as
    // an 8-bit one.
    void aOneBitBitmapStretchesAsItsOwnPixels()
    {
        EngineFixture f;
        writeFile(f.path("temp.bmp"),
                  paletteBitmapFile({.width = 4, .bitCount = 1, .colours = distinctColours(2)},
                                    packedRows({{1, 1, 0, 0}, {0, 1, 0, 1}}, 1)));
        const QImage own = LoadBitmapHandle(f.host, f.path("temp.bmp"), {});
        QCOMPARE(own.size(), QSize(4, 2));
        const QImage image = LoadBitmapHandle(f.host, f.path("temp.bmp"), QSize(40, 6));
        QCOMPARE(image.size(), QSize(40, 6));
        QVERIFY(f.host.calls.isEmpty());
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 40; ++x)
                QCOMPARE(image.pixel(x, y), own.pixel(x / 10, y / 3));
        }
    }

    void unloadableFileIsReported_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a bitmap") << QByteArray("VNTR and then nothing useful");
        QTest::newRow("cut short") << twoRowBitmap().first(60);
    }
    void unloadableFileIsReported()
    {
        QFETCH(QByteArray, contents);
        EngineFixture f;
        if (!contents.isEmpty())
            writeFile(f.path("temp.bmp"), contents);

        QVERIFY(LoadBitmapHandle(f.host, f.path("temp.bmp"), {}).isNull());
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(f.host.messages[0].text, QString("error loading bitmap."));
        QCOMPARE(f.host.messages[0].title, QString()); // the program's title
        QCOMPARE(f.host.messages[0].buttons, MessageButtons::Ok);
        QCOMPARE(f.host.messages[0].icon, MessageIcon::None);
    }
};

QTEST_GUILESS_MAIN(PreviewImageTest)
#include "preview_image_test.moc"
