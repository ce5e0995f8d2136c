// The preview window as the user sees it: fitted to the picture, clipped or stretched,
// redrawn from disk on every resize, and what a missing temporary bitmap does.

#include "preview/show_preview.h"
#include "preview_fixture.h"

using namespace brantel;
using namespace brantel::testing;

namespace {

// Every pixel of `image` is the picture's pixel at the same place, or the background
// outside the picture's `size`.
void verifyDrawnAtOwnSize(const QImage& image, QSize size, QRgb background)
{
    // The comparison macro returns only from this helper, so after a failure the calling test
    // still runs its later steps.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x < size.width() && y < size.height();
            QCOMPARE(image.pixel(x, y), inside ? colourOf(indexAt(x, y)) : background);
        }
    }
}

// A 4 x 2 picture stretched to `image`: each pixel has the colour of the one it covers.
void verifyStretched(const QImage& image)
{
    // Integer division finds the covered pixel: at 40 x 20, x = 39 gives 39 * 4 / 40 = 3 and y =
    // 19 gives 19 * 2 / 20 = 1, so the indices stay inside the 4 x 2 picture.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y),
                     colourOf(indexAt(x * 4 / image.width(), y * 2 / image.height())));
    }
}

} // namespace

// Each test builds its own fixture, so no window, state or recorded call carries over between
// tests or data rows.
class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The inside is the picture within Picture1's border; the window manager's frame comes
    // on top of that, whatever its size.
    void fitRuleMakesRoomForThePictureAndTheBoxBorder_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("64 x 32") << QSize(64, 32) << QSize(64, 32);
        // A negative height marks a bitmap stored from the top row down; the window must be sized
        // by its magnitude, so -32 gives 32.
        QTest::newRow("stored top row first") << QSize(64, -32) << QSize(64, 32);
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1);
    }
    void fitRuleMakesRoomForThePictureAndTheBoxBorder()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        PreviewFixture f;

        f.window.fitToPicture(picture.width(), picture.height());
        QCOMPARE(f.window.pictureBoxPixels(), shown);
        QCOMPARE(f.box()->geometry(), f.window.rect());
    }

    // Up to the available area the rule holds; a larger picture is clipped by the box.
    void fitRuleKeepsTheWindowInsideTheAvailableArea()
    {
        PreviewFixture f;
        f.s().ResizeFit = true;
        // From here a frame as large as the available area would hang over its edge, so the fit
        // must move the window as well as size it.
        f.window.move(100, 80);
        f.openPicture(4096, 4096, [](int x, int y) { return (x + y) % 256; });

        f.window.fitToPicture(4096, 4096);
        const QRect area = f.window.screen()->availableGeometry();
        // The window system may apply the new frame later, hence the retries. Together with the
        // equal size checked next, this means that the frame fills the area exactly.
        QTRY_VERIFY2(area.contains(f.window.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                    .arg(f.window.frameGeometry().x())
                                    .arg(f.window.frameGeometry().y())
                                    .arg(f.window.frameGeometry().width())
                                    .arg(f.window.frameGeometry().height())));
        QCOMPARE(f.window.frameGeometry().size(), area.size());
        const QImage image = f.drawn();
        // On an 800 x 600 image the last pixel has index (799 + 599) % 256 = 118; squeezing the
        // whole picture in would put an index near (4095 + 4095) % 256 = 254 there.
        QCOMPARE(image.pixel(image.width() - 1, image.height() - 1),
                 colourOf((image.width() - 1 + image.height() - 1) % 256));
    }

    void fittedPictureIsDrawnAtItsOwnSizeTopLeft()
    {
        PreviewFixture f;
        f.s().ResizeFit = true;
        f.openPicture(64, 32);
        f.window.fitToPicture(64, 32);

        const QImage image = f.drawn();
        QCOMPARE(image.size(), QSize(64, 32));
        verifyDrawnAtOwnSize(image, {64, 32}, f.background());
    }

    void smallerWindowClipsThePicture()
    {
        PreviewFixture f;
        f.s().ResizeFit = true;
        f.openPicture(64, 32);
        f.resizeBox({30, 20});

        const QImage image = f.drawn();
        QCOMPARE(image.size(), QSize(30, 20));
        verifyDrawnAtOwnSize(image, {64, 32}, f.background());
    }

    void unfittedPictureIsStretchedToTheBoxOnEveryResize()
    {
        PreviewFixture f;
        f.openPicture(4, 2);
        // Whole multiples of 4 and 2 keep the cell edges on pixel borders: cells of 10 x 10, 20 x
        // 30 and 2 x 15, the last two changing the aspect ratio.
        for (const QSize inner : {QSize(40, 20), QSize(80, 60), QSize(8, 30)}) {
            f.resizeBox(inner);
            const QImage image = f.drawn();
            QCOMPARE(image.size(), inner);
            verifyStretched(image);
        }
    }

    void resizeDrawsTheFileOnDiskAgain()
    {
        PreviewFixture f;
        f.openPicture(4, 2);
        f.resizeBox({40, 20});
        writeFile(f.s().TempBitmapPath, bitmapOf(4, 2, [](int, int) { return 9; }));

        // A new size is needed, as Qt sends no resize event when the size stays the same.
        f.resizeBox({48, 24});
        const QImage image = f.drawn();
        QCOMPARE(image.pixel(0, 0), colourOf(9));
        QCOMPARE(image.pixel(47, 23), colourOf(9));
    }

    void deletedTemporaryBitmapIsReportedOnEachResize()
    {
        PreviewFixture f;
        f.openPicture(4, 2);
        f.resizeBox({40, 20});
        QVERIFY(!f.window.previewImage().isNull());
        QFile::remove(f.s().TempBitmapPath);
        // Drops what opening and the first resize recorded, so the comparison below sees the two
        // failing draws alone.
        f.host.calls.clear();

        f.resizeBox({44, 22});
        f.resizeBox({48, 24});
        // One failing draw: the busy state ends after the message even though nothing could be
        // loaded.
        const QString draw = "busy:1|messageBox:error loading bitmap.|busy:0";
        QCOMPARE(f.host.calls.join(u'|'), draw + u'|' + draw);
        QVERIFY(f.window.previewImage().isNull());
        const QImage image = f.drawn();
        QCOMPARE(image.pixel(0, 0), f.background());
        QCOMPARE(image.pixel(47, 23), f.background());
    }

    void resizeBeforeAnyPictureDrawsNothing()
    {
        PreviewFixture f;
        // The bitmap is there to be read, so an empty image shows that the resize did not draw,
        // not that the file was missing.
        writeFile(f.s().TempBitmapPath, bitmapOf(4, 2, indexAt));
        f.resizeBox({40, 20});
        QVERIFY(f.host.calls.isEmpty());
        QVERIFY(f.window.previewImage().isNull());
    }

    void hiddenWindowDrawsIntoItsInitialBox()
    {
        EngineFixture f;
        // Declared after the fixture, so it is destroyed before the state and host it was given.
        frmPreviewToolbar hidden(f.s(), f.host);
        f.s().TempBitmapPath = tempBitmapPath(f.s());
        writeFile(f.s().TempBitmapPath, bitmapOf(4, 2, indexAt));

        ShowPreview(f.s(), f.host, hidden);
        QVERIFY(!hidden.isVisible());
        // Picture1 fills the window before any resize event reaches it.
        QCOMPARE(hidden.previewImage().size(), hidden.size() - QSize(4, 4));
        QCOMPARE(hidden.pictureBoxPixels(), hidden.previewImage().size());
    }

    void manyPreviewsHoldOneImage()
    {
        PreviewFixture f;
        f.openPicture(64, 32);
        ShowPreview(f.s(), f.host, f.window);
        for (int i = 0; i < 20; ++i) {
            // A QImage copy shares its pixels, so this adds one reference; `previous` is detached
            // below only once the window and every other holder have dropped theirs.
            const QImage previous = f.window.previewImage();
            QVERIFY(!previous.isNull());
            ShowPreview(f.s(), f.host, f.window);
            QVERIFY(previous.isDetached()); // the window let go of it
        }
        QVERIFY(f.host.messages.isEmpty());
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
