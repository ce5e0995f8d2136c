// Colours as #RRGGBB text: the hex box's reading, and the lines Copy and Paste exchange.

#include "engine/colour_text.h"

#include <QtTest>

using namespace brantel;

// Converts hex text to palette entries and back, for one colour and for a list of lines. An
// accepted row is written out again after being read, which holds both directions to one form:
// trimmed, upper case, with the hash. An entry's fourth byte has no place in the text, so it comes
// back as 0.
class ColourTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsSixDigitsAfterAHash_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb"); // -1: not a colour
        QTest::newRow("upper case") << "#FF8000" << 0xFF8000;
        QTest::newRow("lower case, blanks around") << "  #0a0b0c\t" << 0x0A0B0C;
        QTest::newRow("black") << "#000000" << 0;
        QTest::newRow("no hash") << "FF8000" << -1;
        QTest::newRow("three digits") << "#F80" << -1;
        QTest::newRow("seven digits") << "#FF80001" << -1;
        QTest::newRow("not a digit") << "#FF80G0" << -1;
        QTest::newRow("a sign") << "#+F8000" << -1;
        QTest::newRow("blank inside") << "#FF 800" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void readsSixDigitsAfterAHash()
    {
        QFETCH(QString, text);
        QFETCH(int, rgb);
        const std::optional<PaletteEntry> colour = readHexColour(text);
        QCOMPARE(colour.has_value(), rgb >= 0);
        if (colour) {
            // Shifting and then narrowing to eight bits splits the number: 0xFF8000 gives 255, 128
            // and 0.
            QCOMPARE(*colour, (PaletteEntry{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8),
                                            std::uint8_t(rgb), 0}));
            QCOMPARE(hexColourText(*colour), text.trimmed().toUpper());
        }
    }

    void colourLinesGoBothWays()
    {
        const QList<PaletteEntry> colours{{255, 0, 16, 7}, {1, 2, 3, 0}};
        const QString text = coloursText(colours);
        QCOMPARE(text, QString("#FF0010\n#010203\n"));
        QCOMPARE(readColoursText(text), (QList<PaletteEntry>{{255, 0, 16, 0}, {1, 2, 3, 0}}));
        // Carriage returns, blank lines and a missing last line break make no difference.
        QCOMPARE(readColoursText(u"\r\n#FF0010\r\n\r\n#010203"),
                 (QList<PaletteEntry>{{255, 0, 16, 0}, {1, 2, 3, 0}}));
        // One bad line empties the whole result, even though a good colour stands before it.
        QCOMPARE(readColoursText(u"#FF0010\nred\n"), QList<PaletteEntry>{});
        QCOMPARE(readColoursText(u""), QList<PaletteEntry>{});
    }
};

QTEST_GUILESS_MAIN(ColourTextTest)
#include "colour_text_test.moc"
