// The rules the preview draws and is placed by: fit's proportions, and the free screen
// beside the main window that a fitted preview may take.

#include "preview/preview_geometry.h"

#include <QtTest>

using namespace brantel;

// Both tests are tables of plain sizes and rectangles handed to letterboxed and freeAreaBeside,
// with no window shown.
class PreviewGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void letterboxedKeepsTheProportions_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");
        // The smaller of the two ratios decides: 400/1600 is 0.25 and 500/1200 about 0.42, so 1200
        // rows become 300.
        QTest::newRow("wide picture, bars above and below")
            << QSize(1600, 1200) << QSize(400, 500) << QSize(400, 300);
        QTest::newRow("tall picture, bars beside")
            << QSize(30, 1500) << QSize(300, 600) << QSize(12, 600);
        QTest::newRow("grown") << QSize(4, 2) << QSize(100, 100) << QSize(100, 50);
        // At a tenth of its size the line would be 0.1 pixels high; it is raised to 1.
        QTest::newRow("a line at least a pixel thick")
            << QSize(1000, 1) << QSize(100, 100) << QSize(100, 1);
        QTest::newRow("no box") << QSize(4, 2) << QSize(0, 10) << QSize(0, 0);
    }
    void letterboxedKeepsTheProportions()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, fitted);
        QCOMPARE(letterboxed(picture, box), fitted);
    }

    // The screen 0..999 x 0..599 with the main window at 300..699 across.
    void freeAreaBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("occupied");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("free");
        // QRect takes a width, so this covers 300 to 699 and the free part on the right starts at
        // 700.
        const QRect middle(300, 0, 400, 600);
        QTest::newRow("right of it") << middle << QPoint(750, 40) << QRect(700, 0, 300, 600);
        QTest::newRow("left of it") << middle << QPoint(10, 300) << QRect(0, 0, 300, 600);
        // The point lies inside the main window, so it picks no side: 400 columns are free on the
        // right against 200 on the left.
        QTest::newRow("over it: the largest side")
            << QRect(200, 0, 400, 600) << QPoint(350, 40) << QRect(600, 0, 400, 600);
        QTest::newRow("below a short main window")
            << QRect(0, 0, 1000, 200) << QPoint(10, 250) << QRect(0, 200, 1000, 400);
        // The point lies in both free strips: 600 x 600 on the right beats 1000 x 100 below.
        QTest::newRow("right and below: the larger")
            << QRect(0, 0, 400, 500) << QPoint(450, 520) << QRect(400, 0, 600, 600);
        // With no side free the whole screen comes back, not an empty rectangle.
        QTest::newRow("nothing free")
            << QRect(0, 0, 1000, 600) << QPoint(10, 10) << QRect(0, 0, 1000, 600);
    }
    void freeAreaBesideTheMainWindow()
    {
        QFETCH(QRect, occupied);
        QFETCH(QPoint, at);
        QFETCH(QRect, free);
        QCOMPARE(freeAreaBeside(QRect(0, 0, 1000, 600), occupied, at), free);
    }
};

QTEST_MAIN(PreviewGeometryTest)
#include "preview_geometry_test.moc"
