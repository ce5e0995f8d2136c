// The information window's facts, worded as it shows them.

#include "engine/picture_facts.h"

#include <QtTest>

using namespace brantel;

// Each data row holds the exact text expected, spaces included, because a change in wording or
// spacing is a change in what the user sees. The later tests fill a State by hand and read it
// through pictureFacts, so no picture file is needed.
class PictureFactsTest : public QObject {
    Q_OBJECT

private slots:
    // Each number is preceded by a space or by its minus sign, never both. 640 and -480 therefore
    // give " 640 x-480 pixels", and zero counts as positive.
    void dimensionsKeepAPlaceForTheSign_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        QTest::newRow("640 x 480") << 640 << 480 << " 640 x 480 pixels";
        QTest::newRow("negative height") << 640 << -480 << " 640 x-480 pixels";
        QTest::newRow("negative width") << -3 << 2 << "-3 x 2 pixels";
        QTest::newRow("zero") << 0 << 0 << " 0 x 0 pixels";
        // The lowest int is written as a subtraction because 2147483648 does not fit an int; a
        // wider type would not match the column. Its magnitude does not fit either, so code that
        // negates it to print the digits would overflow.
        QTest::newRow("largest") << 2147483647 << -2147483647 - 1
                                 << " 2147483647 x-2147483648 pixels";
    }
    void dimensionsKeepAPlaceForTheSign()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, text);
        QCOMPARE(dimensionsText(width, height), text);
    }

    void formatAndIndexFollowTheKindOfPicture_data()
    {
        QTest::addColumn<bool>("isWindowsBitmap");
        QTest::addColumn<int>("paletteIndex");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("index");
        QTest::newRow("game picture") << false << 12 << "Vantor Bitmap"
                                      << "12";
        QTest::newRow("index 0") << false << 0 << "Vantor Bitmap"
                                 << "0";
        QTest::newRow("negative index") << false << -5 << "Vantor Bitmap"
                                        << "-5";
        QTest::newRow("Windows bitmap") << true << 0 << "Windows Bitmap"
                                        << "N/A";
        // The kind of picture decides, not the number: a 7 left in the header must not show for a
        // Windows bitmap, while a game picture shows even 0 or -5.
        QTest::newRow("Windows bitmap, stale index") << true << 7 << "Windows Bitmap"
                                                     << "N/A";
    }
    void formatAndIndexFollowTheKindOfPicture()
    {
        QFETCH(bool, isWindowsBitmap);
        QFETCH(int, paletteIndex);
        QFETCH(QString, format);
        QFETCH(QString, index);
        State s;
        s.IsWindowsBitmap = isWindowsBitmap;
        s.BitmapHeader.PaletteIndex = paletteIndex;
        const PictureFacts facts = pictureFacts(s);
        QCOMPARE(facts.format, format);
        QCOMPARE(facts.index, index);
    }

    // The size is bfSize from the header, in plain digits without grouping. The folder is set to
    // show that it stays out of the name.
    void nameAndSizeAreShownAsRecorded()
    {
        State s;
        s.PictureFile = QStringLiteral("meadow.bmp");
        s.PictureFolder = QStringLiteral("/games/corvane");
        s.BitmapHeader.bfSize = 1234567;
        s.BitmapHeader.biWidth = 640;
        s.BitmapHeader.biHeight = 480;
        const PictureFacts facts = pictureFacts(s);
        QCOMPARE(facts.name, QStringLiteral("meadow.bmp"));
        QCOMPARE(facts.size, QStringLiteral("1234567"));
        QCOMPARE(facts.dimensions, QStringLiteral(" 640 x 480 pixels"));
    }
};

QTEST_GUILESS_MAIN(PictureFactsTest)
#include "picture_facts_test.moc"
