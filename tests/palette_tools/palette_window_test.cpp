// The palette window: where its 256 cells stand, the colours they show, its caption and
// the width the caption needs.

#include "palette_tools/frmPalToolbar.h"
#include "support/engine_fixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

struct PaletteWindowFixture : EngineFixture {
    PaletteWindowFixture() : window(s())
    {
        window.setTwipsPerPixel({15, 15});
        window.show();
    }

    QList<QLabel*> cells() const { return window.findChildren<QLabel*>("palette1"); }
    // The grid, wherever in the window the width of the caption put it.
    QWidget* grid() const { return cells()[0]->parentWidget(); }
    QRgb shownAt(int x, int y) { return grid()->grab().toImage().pixel(x, y); }

    frmPalToolbar window;
};

} // namespace

class PaletteWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cellsStandOnThe120TwipPitch_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("topLeftTwips");
        QTest::newRow("0 top left") << 0 << QPoint(0, 0);
        QTest::newRow("1") << 1 << QPoint(120, 0);
        QTest::newRow("15 top right") << 15 << QPoint(1800, 0);
        QTest::newRow("16 second row") << 16 << QPoint(0, 120);
        QTest::newRow("17") << 17 << QPoint(120, 120);
        QTest::newRow("255 bottom right") << 255 << QPoint(1800, 1800);
    }
    void cellsStandOnThe120TwipPitch()
    {
        QFETCH(int, index);
        QFETCH(QPoint, topLeftTwips);
        PaletteWindowFixture f;
        QCOMPARE(f.cells().size(), 256);
        const QRect cell = f.cells()[index]->geometry();
        QCOMPARE(cell.topLeft() * 15, topLeftTwips);
        QCOMPARE(cell.size() * 15, QSize(135, 135));
        QCOMPARE(f.window.height() * 15, 1935);
        QVERIFY(f.window.width() * 15 >= 1920);
    }

    void cellsShowTheirEntriesColourWithSharedBorders()
    {
        PaletteWindowFixture f;
        f.s().PaletteTable[0] = {255, 0, 0, 7};
        f.s().PaletteTable[1] = {0, 0, 255, 0};
        f.s().PaletteTable[16] = {30, 20, 10, 0};
        f.s().PaletteTable[255] = {0, 255, 0, 0};
        f.window.repaintCells();

        QCOMPARE(f.shownAt(4, 4), qRgb(255, 0, 0));
        QCOMPARE(f.shownAt(12, 4), qRgb(0, 0, 255));
        QCOMPARE(f.shownAt(4, 12), qRgb(30, 20, 10));
        QCOMPARE(f.shownAt(124, 124), qRgb(0, 255, 0));
        QCOMPARE(f.shownAt(8, 4), qRgb(0, 0, 0));  // the border cells 0 and 1 share
        QCOMPARE(f.shownAt(20, 4), qRgb(0, 0, 0)); // entry 2 is still black
    }

    // Every pixel of the grid: each cell shows its entry inside a black line that it shares
    // with its neighbours, on a pitch of 120 twips; the bottom border of the last row lies
    // just inside the window.
    void theWindowShowsTheGridPixelForPixel_data()
    {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::newRow("96 DPI") << 15.0;
        QTest::newRow("120 DPI") << 12.0;
    }
    void theWindowShowsTheGridPixelForPixel()
    {
        QFETCH(double, twipsPerPixel);
        PaletteWindowFixture f;
        f.window.setTwipsPerPixel({twipsPerPixel, twipsPerPixel});
        for (int i = 0; i < 256; ++i)
            f.s().PaletteTable[std::size_t(i)] = {std::uint8_t(i), std::uint8_t(i * 37 % 256),
                                                  std::uint8_t(255 - i), std::uint8_t(i)};
        f.window.repaintCells();

        const QImage shown = f.grid()->grab().toImage();
        const int pitch = int(120 / twipsPerPixel);
        QCOMPARE(shown.size(), QSize(16 * pitch + 1, 16 * pitch + 1));
        QCOMPARE(f.window.height(), shown.height());
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const int entry = y / pitch * 16 + x / pitch;
                const QRgb expected = x % pitch == 0 || y % pitch == 0
                                          ? qRgb(0, 0, 0)
                                          : qRgb(entry, entry * 37 % 256, 255 - entry);
                if (shown.pixel(x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1, %2 is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16)
                                         .arg(expected, 8, 16)));
            }
        }
    }

    void captionNamesThePaletteFile_data()
    {
        QTest::addColumn<QString>("palettePath");
        QTest::addColumn<QString>("caption");
        QTest::newRow("full path") << "/pal/17.pal"
                                   << "Palette (17.pal)";
        QTest::newRow("name alone") << "17.pal"
                                    << "Palette (17.pal)";
        QTest::newRow("ends in a separator") << "/pal/"
                                             << "Palette ()";
        QTest::newRow("empty") << ""
                               << "Palette ()";
    }
    void captionNamesThePaletteFile()
    {
        QFETCH(QString, palettePath);
        QFETCH(QString, caption);
        PaletteWindowFixture f;
        f.s().PalettePath = palettePath;
        f.window.repaintCells();
        QCOMPARE(f.window.windowTitle(), caption);
    }

    // As wide as its caption needs, so that the window manager shows the file name, up to
    // three grids for a very long name; the grid stays in the middle.
    void theWindowIsWideEnoughForItsCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << "3.pal" << true;
        QTest::newRow("longer") << "a rather long palette name.pal" << true;
        QTest::newRow("very long") << QString("x").repeated(300) + ".pal" << false;
    }
    void theWindowIsWideEnoughForItsCaption()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        PaletteWindowFixture f;
        f.s().PalettePath = "/pal/" + name;
        f.window.repaintCells();

        QFont bold = f.window.font();
        bold.setBold(true);
        const int caption = QFontMetrics(bold).horizontalAdvance(f.window.windowTitle());
        const int grid = 128; // 1920 twips at 15 twips a pixel
        if (whole)
            QVERIFY(f.window.width() > caption + 2 * QFontMetrics(bold).lineSpacing());
        else
            QCOMPARE(f.window.width(), 3 * grid);
        QCOMPARE(f.cells()[0]->parentWidget()->x(), (f.window.width() - grid) / 2);
        QCOMPARE(f.window.height(), 129); // 1935 twips
    }

    void activatingTheWindowCatchesUp()
    {
        PaletteWindowFixture f;
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.s().PaletteTable[0] = {255, 0, 0, 0};
        f.s().PalettePath = "/pal/3.pal";

        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QCOMPARE(f.window.windowTitle(), QString("Palette (3.pal)"));
        QCOMPARE(f.shownAt(4, 4), qRgb(255, 0, 0));
    }

    // "Show Palette window" checked after palettes were read while it was hidden: a window
    // manager need not make a tool window the active one as it comes up, so the window
    // catches up as it is shown, before any activation reaches it. Until its first showing
    // it keeps its design caption.
    void showingTheWindowCatchesUp()
    {
        PaletteWindowFixture f;
        f.window.hide();
        f.s().PaletteTable[0] = {0, 0, 255, 0};
        f.s().PalettePath = "/pal/4.pal";

        frmPalToolbar unshown(f.s());
        QCOMPARE(unshown.windowTitle(), QString("Palette"));
        f.window.show();
        QCOMPARE(f.window.windowTitle(), QString("Palette (4.pal)"));
        QCOMPARE(f.shownAt(4, 4), qRgb(0, 0, 255));
    }

    // Where cells share a border line the later cell is the one clicked.
    void aClickNamesTheCellUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("pointTwips");
        QTest::addColumn<int>("index");
        QTest::newRow("inside 0") << QPoint(60, 60) << 0;
        QTest::newRow("inside 17") << QPoint(180, 180) << 17;
        QTest::newRow("the border 0 and 1 share") << QPoint(120, 60) << 1;
        QTest::newRow("inside 255") << QPoint(1860, 1860) << 255;
    }
    void aClickNamesTheCellUnderThePointer()
    {
        QFETCH(QPoint, pointTwips);
        QFETCH(int, index);
        PaletteWindowFixture f;
        QSignalSpy clicked(&f.window, &frmPalToolbar::cellClicked);
        // Through the window, as the desktop delivers a click to the widget under the pointer.
        const QPoint at = f.grid()->mapTo(&f.window, pointTwips / 15);
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].toInt(), index);
        QTest::mouseClick(f.window.windowHandle(), Qt::RightButton, {}, at);
        QCOMPARE(clicked.size(), 1);
    }

    void theOutlineFollowsTheEntryAndEscapeIsPassedOn()
    {
        PaletteWindowFixture f;
        auto* outline = f.window.findChild<QWidget*>("outline");
        QVERIFY(!outline->isVisible());
        f.window.outlineEntry(17);
        QVERIFY(outline->isVisible());
        QCOMPARE(outline->geometry(), f.cells()[17]->geometry().adjusted(-1, -1, 1, 1));
        const QImage shown = f.grid()->grab().toImage();
        const QPoint corner = outline->geometry().topLeft();
        QCOMPARE(shown.pixel(corner), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(corner + QPoint(1, 1)), qRgb(255, 255, 255));
        f.window.outlineEntry(std::nullopt);
        QVERIFY(!outline->isVisible());

        QSignalSpy escaped(&f.window, &frmPalToolbar::escapePressed);
        QTest::keyClick(&f.window, Qt::Key_Escape);
        QCOMPARE(escaped.size(), 1);
    }
};

QTEST_MAIN(PaletteWindowTest)
#include "palette_window_test.moc"
