// The preview window as the user sees it: fitted to the picture beside the main window,
// clipped and scrolled, fitted or stretched, redrawn from disk on every resize, and what a
// missing temporary bitmap does.

#include "preview/pixel_inspector.h"
#include "preview/preview_zoom.h"
#include "preview/show_preview.h"
#include "preview_fixture.h"

#include <QLabel>
#include <QScrollBar>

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

class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The inside is the picture within Picture1's border, with the status line below it
    // (never over it) and no narrower than the status line and the caption need; the
    // window manager's frame comes on top of that, whatever its size.
    void fitRuleMakesRoomForThePictureTheBorderAndTheStatusLine_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("64 x 32") << QSize(64, 32) << QSize(64, 32);
        QTest::newRow("stored top row first") << QSize(64, -32) << QSize(64, 32);
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1);
        QTest::newRow("wider than the least width") << QSize(500, 40) << QSize(500, 40);
        QTest::newRow("30 x 300") << QSize(30, 300) << QSize(30, 300);
    }
    void fitRuleMakesRoomForThePictureTheBorderAndTheStatusLine()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        PreviewFixture f;

        f.window.fitToPicture(picture.width(), picture.height());
        QCOMPARE(f.window.pictureBoxPixels(), shown.expandedTo(f.minimumBox()));
        auto* status = f.window.findChild<QLabel*>("lblStatus");
        QCOMPARE(f.box()->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(f.box()->width(), f.window.width());
        QCOMPARE(status->geometry().top(), f.box()->geometry().bottom() + 1);
        QCOMPARE(status->geometry().bottom(), f.window.rect().bottom());
        QVERIFY(status->height() >= 2 * status->fontMetrics().lineSpacing());
        // The picture's longest pixel text and the caption with the widest zoom fit.
        const QPoint last(shown.width() - 1, shown.height() - 1);
        const QString longest = pixelText(last, 255, {255, 255, 255, 0});
        QVERIFY(status->fontMetrics().horizontalAdvance(longest) < status->contentsRect().width());
        QVERIFY(f.window.fontMetrics().horizontalAdvance("Preview - Stretch") <
                f.window.width() - 4 * f.window.fontMetrics().lineSpacing());
    }

    // Up to the available area the rule holds; a larger picture is clipped by the box and
    // scrolls.
    void fitRuleKeepsTheWindowInsideTheAvailableArea()
    {
        PreviewFixture f;
        f.s().ResizeFit = true;
        f.window.move(100, 80);
        f.openPicture(4096, 4096, [](int x, int y) { return (x + y) % 256; });

        f.window.fitToPicture(4096, 4096);
        const QRect area = f.window.screen()->availableGeometry();
        QTRY_VERIFY2(area.contains(f.window.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                    .arg(f.window.frameGeometry().x())
                                    .arg(f.window.frameGeometry().y())
                                    .arg(f.window.frameGeometry().width())
                                    .arg(f.window.frameGeometry().height())));
        QCOMPARE(f.window.frameGeometry().size(), area.size());
        const QImage image = f.viewShown();
        QCOMPARE(image.pixel(image.width() - 1, image.height() - 1),
                 colourOf((image.width() - 1 + image.height() - 1) % 256));
        QVERIFY(f.area()->horizontalScrollBar()->isVisible());
        QVERIFY(f.area()->verticalScrollBar()->isVisible());
    }

    // Beside the main window, the preview of a large picture takes the room on its side
    // of the main window and no more.
    void aFittedPreviewNeverCoversTheMainWindow()
    {
        EngineFixture engine;
        QWidget main;
        const QRect area = main.screen()->availableGeometry();
        main.setGeometry(area.left(), area.top(), area.width() / 2, area.height() / 2);
        main.show();
        frmPreviewToolbar preview(engine.s(), engine.host, &main);
        preview.move(area.left() + area.width() / 2 + 10, area.top() + 40);
        preview.show();

        preview.fitToPicture(4096, 4096);

        QTRY_VERIFY(area.contains(preview.frameGeometry()));
        QVERIFY(!preview.frameGeometry().intersects(main.frameGeometry()));
        QCOMPARE(preview.frameGeometry().right(), area.right());
        QCOMPARE(preview.frameGeometry().height(), area.height());
    }

    void fittedPictureIsDrawnAtItsOwnSizeTopLeft()
    {
        PreviewFixture f;
        f.s().ResizeFit = true;
        f.openPicture(64, 32);
        f.window.fitToPicture(64, 32);

        const QImage image = f.drawn();
        QCOMPARE(image.size(), QSize(64, 32).expandedTo(f.minimumBox()));
        verifyDrawnAtOwnSize(image, {64, 32}, f.background());
    }

    // Not scaled: clipped at the right and bottom, with scroll bars to reach the rest.
    void smallerWindowClipsThePictureAndScrolls()
    {
        PreviewFixture f;
        f.s().ResizeFit = true;
        f.openPicture(640, 480, [](int x, int y) { return (x + 3 * y) % 256; });
        f.resizeBox(f.minimumBox() + QSize(20, 20));

        const QImage image = f.viewShown();
        QVERIFY(image.width() < 640 && image.height() < 480);
        verifyDrawnAtOwnSize(image, {640, 480}, f.background());
        QVERIFY(f.area()->horizontalScrollBar()->isVisible());
        QVERIFY(f.area()->verticalScrollBar()->isVisible());
        QCOMPARE(f.area()->horizontalScrollBar()->maximum(), 640 - image.width());
    }

    // Picked as a zoom, fit keeps the picture's proportions: it is as large as the box
    // allows and centred, the rest is background.
    void fitKeepsTheProportionsInTheMiddleOfTheBox()
    {
        PreviewFixture f;
        f.openPicture(4, 2);
        const QSize box = f.minimumBox() + QSize(200, 200);
        f.resizeBox(box);
        f.window.setZoom(Zoom::fit());

        const QSize drawn = QSize(4, 2).scaled(box, Qt::KeepAspectRatio);
        const QPoint corner((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2);
        const QImage image = f.viewShown();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint in = QPoint(x, y) - corner;
                const bool inside = QRect(QPoint(0, 0), drawn).contains(in);
                QCOMPARE(image.pixel(x, y), inside ? colourOf(indexAt(in.x() * 4 / drawn.width(),
                                                                      in.y() * 2 / drawn.height()))
                                                   : f.background());
            }
        }
        QCOMPARE(f.window.windowTitle(), QString("Preview - Fit"));
    }

    void unfittedPictureIsStretchedToTheBoxOnEveryResize()
    {
        PreviewFixture f;
        f.openPicture(4, 2);
        const QSize least = f.minimumBox();
        for (const QSize inner : {least + QSize(3, 4), least + QSize(80, 60), least}) {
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
        f.resizeBox(f.minimumBox() + QSize(40, 20));
        writeFile(f.s().TempBitmapPath, bitmapOf(4, 2, [](int, int) { return 9; }));

        f.resizeBox(f.minimumBox() + QSize(48, 24));
        const QImage image = f.drawn();
        QCOMPARE(image.pixel(0, 0), colourOf(9));
        QCOMPARE(image.pixel(47, 23), colourOf(9));
    }

    void deletedTemporaryBitmapIsReportedOnEachResize()
    {
        PreviewFixture f;
        f.openPicture(4, 2);
        f.resizeBox(f.minimumBox() + QSize(40, 20));
        QVERIFY(!f.window.previewImage().isNull());
        QFile::remove(f.s().TempBitmapPath);
        f.host.calls.clear();

        f.resizeBox(f.minimumBox() + QSize(44, 22));
        f.resizeBox(f.minimumBox() + QSize(48, 24));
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
        writeFile(f.s().TempBitmapPath, bitmapOf(4, 2, indexAt));
        f.resizeBox(f.minimumBox() + QSize(40, 20));
        QVERIFY(f.host.calls.isEmpty());
        QVERIFY(f.window.previewImage().isNull());
    }

    void hiddenWindowDrawsIntoItsInitialBox()
    {
        EngineFixture f;
        frmPreviewToolbar hidden(f.s(), f.host);
        f.s().TempBitmapPath = tempBitmapPath(f.s());
        writeFile(f.s().TempBitmapPath, bitmapOf(4, 2, indexAt));

        ShowPreview(f.s(), f.host, hidden);
        QVERIFY(!hidden.isVisible());
        // Picture1 fills the window above the status line before any resize event reaches it.
        const int status = hidden.findChild<QLabel*>("lblStatus")->height();
        QCOMPARE(hidden.previewImage().size(), hidden.size() - QSize(4, 4 + status));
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
