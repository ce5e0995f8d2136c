// The preview window as a viewer: the zoom steps by key and wheel, the zoomed drawing and
// its scroll bars, the pixel under the pointer and a marked palette index.

#include "preview/pixel_inspector.h"
#include "preview/preview_zoom.h"
#include "preview/show_preview.h"
#include "preview_fixture.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>

using namespace brantel;
using namespace brantel::testing;

namespace {

struct ViewerFixture : PreviewFixture {
    QImage shown() const { return viewShown(); }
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
    void wheel(int delta, Qt::KeyboardModifiers keys, QPoint at = {5, 5})
    {
        const QPointF point(at);
        QWheelEvent turn(point, view()->mapToGlobal(point), {}, {0, delta}, Qt::NoButton, keys,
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
    // The picture pixel the status line names, or none.
    std::optional<QPoint> inspected() const
    {
        static const QRegularExpression said("^x (\\d+), y (\\d+): index (\\d+)");
        const QRegularExpressionMatch match = said.match(window.statusText());
        if (!match.hasMatch())
            return std::nullopt;
        return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
    }
};

Zoom zoomNamed(const QString& name)
{
    if (name == "fit")
        return Zoom::fit();
    if (name == "stretch")
        return Zoom::stretch();
    return Zoom::times(name.chopped(1).toInt());
}

} // namespace

class PreviewViewerTest : public QObject {
    Q_OBJECT

private slots:
    // fitScale: how many screen pixels fit gives each picture pixel; stretch steps as fit.
    void zoomSteps_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<double>("fitScale");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("1x") << "1x" << 5.0 << "2x"
                            << "fit";
        QTest::newRow("4x") << "4x" << 5.0 << "6x"
                            << "3x";
        QTest::newRow("6x") << "6x" << 5.0 << "8x"
                            << "4x";
        QTest::newRow("8x on to 16x") << "8x" << 5.0 << "16x"
                                      << "6x";
        QTest::newRow("16x") << "16x" << 5.0 << "32x"
                             << "8x";
        QTest::newRow("32x stays the largest") << "32x" << 5.0 << "32x"
                                               << "16x";
        QTest::newRow("fit between 4x and 6x") << "fit" << 4.77 << "6x"
                                               << "4x";
        QTest::newRow("fit at exactly 2x") << "fit" << 2.0 << "3x"
                                           << "1x";
        QTest::newRow("fit smaller than 1x") << "fit" << 0.5 << "1x"
                                             << "fit";
        QTest::newRow("fit between 8x and 16x") << "fit" << 10.0 << "16x"
                                                << "8x";
        QTest::newRow("fit larger than 32x") << "fit" << 40.0 << "32x"
                                             << "32x";
        QTest::newRow("stretch as fit") << "stretch" << 4.77 << "6x"
                                        << "4x";
        QTest::newRow("stretch smaller than 1x") << "stretch" << 0.5 << "1x"
                                                 << "fit";
    }
    void zoomSteps()
    {
        QFETCH(QString, from);
        QFETCH(double, fitScale);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(zoomedIn(zoomNamed(from), fitScale), zoomNamed(in));
        QCOMPARE(zoomedOut(zoomNamed(from), fitScale), zoomNamed(out));
    }

    // The caption says the zoom after the window's own name. The 40 x 20 picture in a box
    // of 400 x 200 (or more) fits with each pixel 10 wide.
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
        QTest::newRow("up to 32x and no further") << true << "++++++++++"
                                                  << "Preview - 32x";
        QTest::newRow("minus below 1x: fit") << true << "-"
                                             << "Preview - Fit";
        QTest::newRow("0: actual size") << true << "+++0"
                                        << "Preview - 1x";
        QTest::newRow("stretched without Resize Window to Fit") << false << ""
                                                                << "Preview - Stretch";
        QTest::newRow("from stretch, one step past its scale") << false << "+"
                                                               << "Preview - 16x";
        QTest::newRow("from stretch out: the step below") << false << "-"
                                                          << "Preview - 8x";
    }
    void keysAndWheelZoom()
    {
        QFETCH(bool, resizeFit);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        ViewerFixture f;
        f.s().ResizeFit = resizeFit;
        f.openPicture(40, 20);
        if (resizeFit)
            f.window.fitToPicture(40, 20);
        else
            f.resizeBox({400, 200});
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

    // Ctrl and the wheel zoom around the pointer: the picture pixel under it before is the
    // one under it after, also where the picture has scrolled.
    void ctrlWheelKeepsThePixelUnderThePointer_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QPoint>("scrolled");
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("1x in") << "1x" << 120 << QPoint() << QPoint(60, 40);
        QTest::newRow("2x in twice") << "2x" << 240 << QPoint() << QPoint(201, 93);
        QTest::newRow("8x out, scrolled") << "8x" << -120 << QPoint(400, 200) << QPoint(120, 60);
        QTest::newRow("stretch in") << "stretch" << 120 << QPoint() << QPoint(170, 41);
        QTest::newRow("fit in") << "fit" << 120 << QPoint() << QPoint(160, 80);
    }
    void ctrlWheelKeepsThePixelUnderThePointer()
    {
        QFETCH(QString, from);
        QFETCH(int, delta);
        QFETCH(QPoint, scrolled);
        QFETCH(QPoint, pointer);
        ViewerFixture f;
        f.openPicture(300, 200, [](int x, int y) { return (x + 7 * y) % 256; });
        f.resizeBox({500, 300});
        f.window.setZoom(zoomNamed(from));
        f.area()->horizontalScrollBar()->setValue(scrolled.x());
        f.area()->verticalScrollBar()->setValue(scrolled.y());
        f.pointAt(pointer);
        const std::optional<QPoint> before = f.inspected();
        QVERIFY(before);

        f.wheel(delta, Qt::ControlModifier, pointer);
        QVERIFY(f.caption() != "Preview - " + zoomText(zoomNamed(from)));
        QCOMPARE(f.inspected(), before); // said again at once for the new drawing
        f.pointAt(pointer);
        QCOMPARE(f.inspected(), before);
    }

    // With "Resize Window to Fit" the window grows with the zoom; it moves so that the
    // pixel under the pointer stays under it on the screen, and the status line says so
    // once the window has moved, before the pointer moves again.
    void ctrlWheelWithResizeToFitMovesTheWindow()
    {
        ViewerFixture f;
        f.window.move(300, 200);
        f.openFitted(60, 40);
        const QPoint pointer(50, 30);
        f.pointAt(pointer);
        const std::optional<QPoint> before = f.inspected();
        QCOMPARE(before, std::optional<QPoint>(pointer));
        const QPoint onScreen = f.view()->mapToGlobal(pointer);

        f.wheel(120, Qt::ControlModifier, pointer);

        QCOMPARE(f.caption(), QString("Preview - 2x"));
        QTRY_VERIFY(f.view()->mapFromGlobal(onScreen) != pointer);
        QCOMPARE(f.inspected(), before);
        f.pointAt(f.view()->mapFromGlobal(onScreen));
        QCOMPARE(f.inspected(), before);
    }

    // Each picture pixel becomes a square of 4 x 4 screen pixels, nothing smoothed; with
    // "Resize Window to Fit" the window takes the zoomed size, or its least size.
    void fourTimesDrawsSquaresOfFour()
    {
        ViewerFixture f;
        f.openFitted(4, 2);
        f.keys("+++");
        QCOMPARE(f.caption(), QString("Preview - 4x"));
        QCOMPARE(f.window.pictureBoxPixels(), QSize(16, 8).expandedTo(f.minimumBox()));
        const QImage image = f.shown();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y),
                         x < 16 && y < 8 ? colourOf(indexAt(x / 4, y / 4)) : f.background());
        QVERIFY(!f.area()->horizontalScrollBar()->isVisible());
        QVERIFY(f.s().BitmapHeader.PixelData.size() > 0); // the picture in memory untouched
    }

    // At every zoom step, 1x too: scroll bars reach what the window cannot show.
    void aPictureLargerThanTheWindowScrolls_data()
    {
        QTest::addColumn<int>("factor");
        QTest::newRow("1x") << 1;
        QTest::newRow("8x") << 8;
    }
    void aPictureLargerThanTheWindowScrolls()
    {
        QFETCH(int, factor);
        ViewerFixture f;
        const QSize picture = f.minimumBox() * 3 / factor + QSize(10, 10);
        f.openPicture(picture.width(), picture.height());
        const QSize box = f.minimumBox() + QSize(30, 30);
        f.resizeBox(box);
        f.window.setZoom(Zoom::times(factor));
        QScrollBar* across = f.area()->horizontalScrollBar();
        QScrollBar* down = f.area()->verticalScrollBar();
        QTRY_VERIFY(across->isVisible() && down->isVisible());
        QCOMPARE(across->maximum(), picture.width() * factor - f.view()->width());
        QCOMPARE(f.window.pictureBoxPixels(), box); // the window kept its size
        across->setValue(factor * 10 + factor / 2);
        down->setValue(factor * 5);
        const QImage image = f.shown();
        QCOMPARE(image.pixel(0, 0), colourOf(indexAt(10, 5)));
        QCOMPARE(image.pixel(factor, 0), colourOf(indexAt(11, 5)));
    }

    // A zoom the user chose stays for the next picture, which the window is fitted to at
    // that zoom.
    void aChosenZoomIsKeptForTheNextPicture()
    {
        ViewerFixture f;
        f.openFitted(4, 2);
        f.keys("++");
        QCOMPARE(f.caption(), QString("Preview - 3x"));
        f.openFitted(150, 60);
        QCOMPARE(f.caption(), QString("Preview - 3x"));
        QCOMPARE(f.window.pictureBoxPixels(), QSize(450, 180).expandedTo(f.minimumBox()));
        QCOMPARE(f.shown().pixel(4, 0), colourOf(indexAt(1, 0)));
    }

    // Scrolled at 8x, the picture keeps its place when drawn again; another picture, at
    // the same zoom, starts at its top-left corner.
    void aNewPictureStartsAtItsTopLeftCorner()
    {
        ViewerFixture f;
        f.openPicture(100, 80);
        f.resizeBox(f.minimumBox() + QSize(30, 30));
        f.window.setZoom(Zoom::times(8));
        f.area()->horizontalScrollBar()->setValue(8 * 10);
        f.area()->verticalScrollBar()->setValue(8 * 5);
        ShowPreview(f.s(), f.host, f.window);
        QCOMPARE(f.shown().pixel(0, 0), colourOf(indexAt(10, 5)));

        f.openPicture(100, 80, [](int x, int y) { return (x + 2 * y) % 256; });
        f.s().PictureFile = QStringLiteral("another.bmp");
        ShowPreview(f.s(), f.host, f.window);
        QCOMPARE(f.caption(), QString("Preview - 8x"));
        QCOMPARE(f.area()->horizontalScrollBar()->value(), 0);
        QCOMPARE(f.area()->verticalScrollBar()->value(), 0);
        QCOMPARE(f.shown().pixel(0, 0), colourOf(0));
    }

    // One mapping for drawing and inspecting: wherever the pointer is, the status line
    // names the pixel whose colour is drawn there, at every zoom, fitted and stretched, in
    // a box whose size is no multiple of the picture's.
    void theInspectorNamesThePixelDrawnUnderThePointer_data()
    {
        QTest::addColumn<QString>("zoom");
        for (const char* zoom : {"1x", "3x", "32x", "fit", "stretch"})
            QTest::newRow(zoom) << zoom;
    }
    void theInspectorNamesThePixelDrawnUnderThePointer()
    {
        QFETCH(QString, zoom);
        ViewerFixture f;
        const QSize picture(7, 5); // 35 pixels of 35 indices, each its own colour
        f.openPicture(picture.width(), picture.height(), [](int x, int y) { return x + 7 * y; });
        f.resizeBox(f.minimumBox() + QSize(13, 37));
        f.window.setZoom(zoomNamed(zoom));
        const QImage image = f.shown();
        int inside = 0;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 5) {
                f.pointAt({x, y});
                const std::optional<QPoint> pixel = f.inspected();
                if (!pixel) {
                    QCOMPARE(image.pixel(x, y), f.background());
                    continue;
                }
                ++inside;
                QVERIFY(QRect(QPoint(0, 0), picture).contains(*pixel));
                QCOMPARE(image.pixel(x, y), colourOf(pixel->x() + 7 * pixel->y()));
            }
        }
        QVERIFY(inside > 0);
        QCOMPARE(f.host.calls.filter("messageBox").size(), 0);
    }

    // The position is the picture's, counted from its top-left pixel; the status line says
    // it below the picture and goes quiet when the pointer leaves.
    void theInspectorSaysThePixelAndItsColour()
    {
        ViewerFixture f;
        f.openPicture(4, 2);
        f.resizeBox(f.minimumBox());
        f.window.setZoom(Zoom::times(4));
        QSignalSpy pointed(&f.window, &frmPreviewToolbar::pointedIndex);
        auto* status = f.window.findChild<QLabel*>("lblStatus");
        QVERIFY(status->text().isEmpty());

        f.pointAt({4 * 2 + 3, 4 * 1 + 1});

        // Pixel (2, 1): index 5, the gradient's (5, 250, 2).
        QCOMPARE(f.window.statusText(), QString("x 2, y 1: index 5, R 5 G 250 B 2, #05FA02"));
        QCOMPARE(status->text(), f.window.statusText());
        QVERIFY(status->geometry().top() > f.box()->geometry().bottom());
        QCOMPARE(pointed.size(), 1);
        QCOMPARE(pointed[0][0].value<std::optional<int>>(), std::optional<int>(5));

        f.pointAt({16, 3}); // just right of the picture
        QVERIFY(f.window.statusText().isEmpty());
        QVERIFY(status->text().isEmpty());
        QVERIFY(!pointed.last()[0].value<std::optional<int>>().has_value());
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
