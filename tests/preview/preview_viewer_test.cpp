// The preview window as a viewer: the zoom steps by key and wheel, the zoomed drawing and
// its scroll bars, the pixel under the pointer and a marked palette index.

#include "preview/pixel_inspector.h"
#include "preview/preview_zoom.h"
#include "preview/show_preview.h"
#include "preview_fixture.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

using namespace brantel;
using namespace brantel::testing;

namespace {

struct ViewerFixture : PreviewFixture {
    QAbstractScrollArea* area() const { return qobject_cast<QAbstractScrollArea*>(box()); }
    QWidget* view() const { return area()->viewport(); }
    QImage shown() const { return view()->grab().toImage(); }
    QString caption() const { return window.windowTitle(); }

    void keys(const QString& typed)
    {
        for (const QChar key : typed)
            QTest::keyClick(&window, key.toLatin1());
    }
    void pointAt(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }
    void wheel(int delta, Qt::KeyboardModifiers keys)
    {
        const QPointF at(5, 5);
        QWheelEvent turn(at, view()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, keys,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &turn);
    }
    // Opened as the preview command does with "Resize Window to Fit": fitted, then drawn.
    void openFitted(int width, int height)
    {
        s().ResizeFit = true;
        openPicture(width, height);
        window.fitToPicture(width, height);
        ShowPreview(s(), host, window);
    }
};

} // namespace

class PreviewViewerTest : public QObject {
    Q_OBJECT

private slots:
    // fitScale: how many screen pixels "fit" gives each picture pixel.
    void zoomSteps_data()
    {
        QTest::addColumn<int>("from"); // 0: fit
        QTest::addColumn<double>("fitScale");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("1x") << 1 << 5.0 << 2 << 0;
        QTest::newRow("4x") << 4 << 5.0 << 6 << 3;
        QTest::newRow("6x") << 6 << 5.0 << 8 << 4;
        QTest::newRow("8x stays the largest") << 8 << 5.0 << 8 << 6;
        QTest::newRow("fit between 4x and 6x") << 0 << 4.77 << 6 << 4;
        QTest::newRow("fit at exactly 2x") << 0 << 2.0 << 3 << 1;
        QTest::newRow("fit smaller than 1x") << 0 << 0.5 << 1 << 0;
        QTest::newRow("fit larger than 8x") << 0 << 10.0 << 8 << 8;
    }
    void zoomSteps()
    {
        QFETCH(int, from);
        QFETCH(double, fitScale);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(zoomedIn(Zoom{from}, fitScale), Zoom{in});
        QCOMPARE(zoomedOut(Zoom{from}, fitScale), Zoom{out});
    }

    // The caption says the zoom after the window's own name.
    void keysAndWheelZoom_data()
    {
        QTest::addColumn<bool>("resizeFit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a new picture at 1x") << true << ""
                                             << "Preview - 1x";
        QTest::newRow("plus") << true << "+"
                              << "Preview - 2x";
        QTest::newRow("equals, the plus key unshifted") << true << "=="
                                                        << "Preview - 3x";
        QTest::newRow("up to 8x and no further") << true << "++++++++"
                                                 << "Preview - 8x";
        QTest::newRow("minus below 1x: fit") << true << "-"
                                             << "Preview - Fit";
        QTest::newRow("0: actual size") << true << "+++0"
                                        << "Preview - 1x";
        QTest::newRow("stretched without Resize Window to Fit") << false << ""
                                                                << "Preview - Fit";
        QTest::newRow("from fit, one step past its scale") << false << "+"
                                                           << "Preview - 8x";
    }
    void keysAndWheelZoom()
    {
        QFETCH(bool, resizeFit);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        ViewerFixture f;
        f.s().ResizeFit = resizeFit;
        f.openPicture(4, 2);
        if (resizeFit)
            f.window.fitToPicture(4, 2);
        else
            f.resizeBox({40, 20}); // fit draws each pixel 10 wide
        f.keys(typed);
        QCOMPARE(f.caption(), caption);
    }

    void ctrlWheelZoomsAndThePlainWheelDoesNot()
    {
        ViewerFixture f;
        f.openFitted(4, 2);
        f.wheel(120, Qt::NoModifier);
        QCOMPARE(f.caption(), QString("Preview - 1x"));
        f.wheel(240, Qt::ControlModifier);
        QCOMPARE(f.caption(), QString("Preview - 3x"));
        f.wheel(-120, Qt::ControlModifier);
        QCOMPARE(f.caption(), QString("Preview - 2x"));

        // A touchpad's parts of a notch add up to whole steps.
        for (int delta : {40, 40, 30})
            f.wheel(delta, Qt::ControlModifier);
        QCOMPARE(f.caption(), QString("Preview - 2x"));
        f.wheel(20, Qt::ControlModifier);
        QCOMPARE(f.caption(), QString("Preview - 3x"));
    }

    // Each picture pixel becomes a square of 4 x 4 screen pixels, nothing smoothed; with
    // "Resize Window to Fit" the window takes the zoomed size.
    void fourTimesDrawsSquaresOfFour()
    {
        ViewerFixture f;
        f.openFitted(4, 2);
        f.keys("+++");
        QCOMPARE(f.caption(), QString("Preview - 4x"));
        QCOMPARE(f.window.pictureBoxPixels(), QSize(16, 8)); // the inside fits the zoomed picture
        const QImage image = f.shown();
        QCOMPARE(image.size(), QSize(16, 8));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y),
                         x < 16 && y < 8 ? colourOf(indexAt(x / 4, y / 4)) : f.background());
        QVERIFY(!f.area()->horizontalScrollBar()->isVisible());
        QVERIFY(f.s().BitmapHeader.PixelData.size() > 0); // the picture in memory untouched
    }

    void aZoomedPictureLargerThanTheWindowScrolls()
    {
        ViewerFixture f;
        f.openPicture(64, 32);
        f.resizeBox({100, 60});
        f.window.setZoom(Zoom{8});
        QScrollBar* across = f.area()->horizontalScrollBar();
        QScrollBar* down = f.area()->verticalScrollBar();
        QTRY_VERIFY(across->isVisible() && down->isVisible());
        QCOMPARE(across->maximum(), 64 * 8 - f.view()->width());
        QCOMPARE(f.box()->size(), QSize(100, 60) + QSize(4, 4)); // the window kept its size
        across->setValue(8 * 10 + 3);
        down->setValue(8 * 5);
        const QImage image = f.shown();
        QCOMPARE(image.pixel(0, 0), colourOf(indexAt(10, 5)));
        QCOMPARE(image.pixel(5, 0), colourOf(indexAt(11, 5)));
    }

    // A new picture opens by the fit rule at 1x, whatever zoom the last one had.
    void aNewPictureOpensAtActualSize()
    {
        ViewerFixture f;
        f.openFitted(4, 2);
        f.keys("++");
        QCOMPARE(f.window.pictureBoxPixels(), QSize(12, 6));
        f.openFitted(5, 3);
        QCOMPARE(f.caption(), QString("Preview - 1x"));
        QCOMPARE(f.window.pictureBoxPixels(), QSize(5, 3));
        QCOMPARE(f.shown().pixel(1, 0), colourOf(indexAt(1, 0))); // at 3x: pixel (0, 0)
    }

    // The position is the picture's, counted from its top-left pixel, whatever the zoom.
    void theInspectorNamesThePixelUnderThePointer_data()
    {
        QTest::addColumn<int>("zoom"); // 0: fit, the picture stretched to 40 x 20
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("1x") << 1 << QPoint(2, 1);
        QTest::newRow("4x") << 4 << QPoint(4 * 2 + 3, 4 * 1 + 1);
        QTest::newRow("fit") << 0 << QPoint(25, 14);
    }
    void theInspectorNamesThePixelUnderThePointer()
    {
        QFETCH(int, zoom);
        QFETCH(QPoint, pointer);
        ViewerFixture f;
        f.openPicture(4, 2);
        f.resizeBox({40, 20});
        f.window.setZoom(Zoom{zoom});
        QSignalSpy pointed(&f.window, &frmPreviewToolbar::pointedIndex);
        auto* status = f.window.findChild<QLabel*>("lblStatus");
        QVERIFY(!status->isVisible());

        f.pointAt(pointer);

        // Pixel (2, 1): index 5, the gradient's (5, 250, 2).
        QCOMPARE(f.window.statusText(), QString("x 2, y 1: index 5, R 5 G 250 B 2, #05FA02"));
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), f.window.statusText());
        QCOMPARE(pointed.size(), 1);
        QCOMPARE(pointed[0][0].value<std::optional<int>>(), std::optional<int>(5));

        f.pointAt({39, 19}); // outside the picture at 1x and 4x, its last pixel when stretched
        const bool inside = zoom == 0;
        QCOMPARE(f.window.statusText().isEmpty(), !inside);
        QCOMPARE(status->isVisible(), inside);
        QCOMPARE(pointed.last()[0].value<std::optional<int>>().has_value(), inside);
        QCOMPARE(f.host.calls.filter("messageBox").size(), 0);
    }

    // After a conversion the picture in memory is no longer the one on show.
    void noInspectorWithoutAPictureInMemory()
    {
        ViewerFixture f;
        f.openFitted(4, 2);
        f.s().PictureFile.clear();
        f.pointAt({1, 1});
        QVERIFY(f.window.statusText().isEmpty());
        f.window.toggleMark(0);
        QVERIFY(f.window.statusText().isEmpty());
    }

    void hexAndDecimalOfAColour()
    {
        QCOMPARE(pixelText({0, 31}, 255, {171, 205, 239, 0}),
                 QString("x 0, y 31: index 255, R 171 G 205 B 239, #ABCDEF"));
        QCOMPARE(markText(3, 1), QString("Index 3 marked: 1 pixel"));
    }

    // Index 3 is at (3, 0) and (0, 1) of the 4 x 2 picture.
    void aMarkedIndexShowsItsPixelsAndCountUntilEnded_data()
    {
        QTest::addColumn<QString>("end"); // "again": the same cell, "escape"
        QTest::newRow("ended by a second click") << "again";
        QTest::newRow("ended by Escape") << "escape";
    }
    void aMarkedIndexShowsItsPixelsAndCountUntilEnded()
    {
        QFETCH(QString, end);
        ViewerFixture f;
        f.openFitted(4, 2);
        const QRgb mark = markColour(f.s().PaletteTable[3]).rgb();
        QVERIFY(mark != colourOf(3));

        f.window.toggleMark(3);

        QCOMPARE(f.window.statusText(), QString("Index 3 marked: 2 pixels"));
        QImage image = f.shown();
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(image.pixel(x, y), indexAt(x, y) == 3 ? mark : colourOf(indexAt(x, y)));
        QVERIFY(f.window.findChild<QLabel*>("lblStatus")->isVisible());

        f.window.toggleMark(4); // another cell moves the mark
        QCOMPARE(f.window.statusText(), QString("Index 4 marked: 1 pixel"));
        if (end == "again")
            f.window.toggleMark(4);
        else
            QTest::keyClick(&f.window, Qt::Key_Escape);

        QVERIFY(f.window.statusText().isEmpty());
        image = f.shown();
        QCOMPARE(image.pixel(1, 1), colourOf(4));
        QCOMPARE(image.pixel(0, 1), colourOf(3));
    }

    void theMarkIsCountedAgainForANewPicture()
    {
        ViewerFixture f;
        f.openFitted(4, 2);
        f.window.toggleMark(0);
        QCOMPARE(f.window.statusText(), QString("Index 0 marked: 1 pixel"));
        f.openPicture(4, 2, [](int, int) { return 0; });
        f.window.fitToPicture(4, 2);
        ShowPreview(f.s(), f.host, f.window); // as the preview command draws it
        QCOMPARE(f.window.statusText(), QString("Index 0 marked: 8 pixels"));
    }
};

QTEST_MAIN(PreviewViewerTest)
#include "preview_viewer_test.moc"
