// The numbers typed into the palette editor's boxes: what the text begins with, the
// prefixes, blanks, halves going to the even neighbour, and the 0..255 range.

#include "engine/number_reading.h"

#include <QtTest>

#include <limits>

using namespace brantel;

// Checks three steps of turning typed text into a colour value: reading the leading number,
// rounding it, and holding it to a byte. The rows for readByteValue show the steps combined, as
// "3.5" ends as 4 and "300" as 255. Text without a number gives 0 and not an error, so a caller
// cannot tell it from a typed 0.
class NumberReadingTest : public QObject {
    Q_OBJECT

private slots:
    void theLeadingNumberIsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("plain") << "17" << 17.0;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        // A blank is skipped and does not end the number, so the digits on both sides of it join.
        QTest::newRow("blanks inside") << " 1 2" << 12.0;
        QTest::newRow("tabs and line breaks") << "\t1\r\n5\n" << 15.0;
        QTest::newRow("fraction") << "3.5" << 3.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("point before the exponent") << "5.e1" << 50.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("comma ends it") << "1,000" << 1.0;
        QTest::newRow("negative") << "-7" << -7.0;
        QTest::newRow("sign then blank") << "- 7" << -7.0;
        QTest::newRow("plus") << "+7" << 7.0;
        // One sign is taken; the second is not a digit, so nothing is left to read.
        QTest::newRow("two signs") << "--7" << 0.0;
        QTest::newRow("exponent") << "1e2" << 100.0;
        // D works like E here: 25 * 10^-1 = 2.5.
        QTest::newRow("D exponent, negative") << "25D-1" << 2.5;
        // The exponent letter counts only if digits follow it. Otherwise the number ends before
        // the letter and 4 remains.
        QTest::newRow("exponent without digits") << "4e" << 4.0;
        QTest::newRow("exponent sign without digits") << "4e+" << 4.0;
        QTest::newRow("hexadecimal") << "&HFF" << 255.0;
        QTest::newRow("hexadecimal, lower case") << "&hff" << 255.0;
        // The value is not cut to 16 bits, which would leave 0.
        QTest::newRow("hexadecimal, past 16 bits") << "&H10000" << 65536.0;
        QTest::newRow("hexadecimal ends at a non-digit") << "&H1G" << 1.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("octal ends at 8") << "&O78" << 7.0;
        QTest::newRow("prefix alone") << "&H" << 0.0;
        QTest::newRow("ampersand without prefix") << "&17" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        // This is a digit in Unicode but not in ASCII, so a general "is digit" test would be too
        // wide here.
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << 0.0;
        QTest::newRow("too small for a double") << "1e-999" << 0.0;
    }
    void theLeadingNumberIsRead()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        // QCOMPARE allows doubles a tiny relative difference, but when 0 is expected the result
        // has to be exactly 0.
        QCOMPARE(readNumber(text), number);
    }

    void tooLargeForADoubleIsInfinite()
    {
        // The sign survives overflow, which lets readByteValue turn the two infinities into 255
        // and 0.
        QCOMPARE(readNumber(u"1e999"), std::numeric_limits<double>::infinity());
        QCOMPARE(readNumber(u"-1e999"), -std::numeric_limits<double>::infinity());
    }

    void halvesGoToTheEvenNeighbour_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        // 0.5 and 2.5 go down while 1.5 and 3.5 go up; rounding halves away from zero would fail
        // the first two.
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("2.4") << 2.4 << 2.0;
        QTest::newRow("2.6") << 2.6 << 3.0;
        QTest::newRow("254.5") << 254.5 << 254.0;
    }
    void halvesGoToTheEvenNeighbour()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(roundHalfToEven(value), rounded);
    }

    void byteValuesAreHeldTo0Through255_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("in range") << "200" << 200;
        QTest::newRow("half rounds to even") << "3.5" << 4;
        QTest::newRow("half rounds down to even") << "2.5" << 2;
        QTest::newRow("above") << "300" << 255;
        // 255.5 lies between 255 and 256 and rounds to the even 256, so the upper limit must apply
        // before the value is narrowed to a byte, where 256 would become 0.
        QTest::newRow("just above, after rounding") << "255.5" << 255;
        QTest::newRow("below") << "-20" << 0;
        // &HFFFF has to be read as 65535. Taken as a signed 16-bit number it would be -1 and end
        // as 0.
        QTest::newRow("hexadecimal past the range") << "&HFFFF" << 255;
        QTest::newRow("infinite") << "1e999" << 255;
        QTest::newRow("minus infinite") << "-1e999" << 0;
        QTest::newRow("no number") << "x" << 0;
    }
    void byteValuesAreHeldTo0Through255()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(readByteValue(text)), value);
    }
};

QTEST_GUILESS_MAIN(NumberReadingTest)
#include "number_reading_test.moc"
