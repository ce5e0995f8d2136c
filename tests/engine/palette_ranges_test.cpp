// The palette editor's range commands on a palette built in the test: the gradient's
// rounding, copying and pasting within the palette's end, swapping; Flags stay put.

#include "engine/palette_ranges.h"

#include <QtTest>

using namespace brantel;

namespace {

// Entry i is grey i, with Flags 100 + i mod 100, so that a moved Flags byte shows.
Palette greys()
{
    Palette palette;
    // Flags run from 100 to 199 and so fit a byte. Entry 200 has Flags 100 again, which the swap
    // test relies on.
    for (int i = 0; i < 256; ++i)
        palette[std::size_t(i)] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i),
                                   std::uint8_t(100 + i % 100)};
    return palette;
}

// The casts are needed because braces do not allow an int variable to narrow to a byte.
PaletteEntry colour(int red, int green, int blue, int flags)
{
    return {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue), std::uint8_t(flags)};
}

PaletteEntry colour(int rgb, int flags)
{
    return colour(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, flags);
}

} // namespace

// The tests build an expected palette beside the real one and compare all 256 entries, so a
// command that touches an entry outside its range, or a Flags byte, fails as well.
class PaletteRangesTest : public QObject {
    Q_OBJECT

private slots:
    void aRangeIsOrderedWhicheverEndCameFirst()
    {
        // Both ends belong to the range: 7 to 7 has size 1, not 0.
        QCOMPARE(EntryRange::between(20, 10), (EntryRange{10, 20}));
        QCOMPARE(EntryRange::between(10, 20), (EntryRange{10, 20}));
        QCOMPARE(EntryRange::between(7, 7).size(), 1);
    }

    // Entry 10 is set to `from`, the range's last entry to `to` (0xRRGGBB); `between` is
    // what the entries after 10 become, in order.
    void gradientRoundsToTheNearestHalvesToEven_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("between");
        // One entry lies halfway between the ends. Red 0 to 3 gives 1.5, rounded to 2; green 0 to
        // 1 gives 0.5, rounded to 0; blue 0 to 5 gives 2.5, rounded to 2. Adding a half and
        // cutting would give 1 and 3 for the last two.
        QTest::newRow("halves: 1.5 up, 0.5 and 2.5 down")
            << 12 << 0x000000 << 0x030105 << QList<int>{0x020002};
        // Red falls from 10 to 0 in four steps of 2.5: 7.5 becomes 8, 5 stays, and 2.5 becomes 2.
        QTest::newRow("falling, 7.5 up and 2.5 down")
            << 14 << 0x0AFF00 << 0x00FF00 << QList<int>{0x08FF00, 0x05FF00, 0x02FF00};
        // Three steps of 85, or 0x55, with red rising while blue falls.
        QTest::newRow("thirds") << 13 << 0x0000FF << 0xFF0000 << QList<int>{0x5500AA, 0xAA0055};
        QTest::newRow("two entries have nothing between")
            << 11 << 0x010203 << 0x040506 << QList<int>{};
    }
    void gradientRoundsToTheNearestHalvesToEven()
    {
        QFETCH(int, last);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, between);
        Palette palette = greys();
        palette[10] = colour(from, 1);
        palette[std::size_t(last)] = colour(to, 2);
        // Copied after both ends are set and before the gradient is drawn, so the ends must keep
        // their Flags 1 and 2. The entries between keep those from greys(): entry 11 has 111,
        // entry 12 has 112.
        Palette expected = palette;
        for (int i = 0; i < between.size(); ++i)
            expected[std::size_t(11 + i)] = colour(between[i], 111 + i);
        drawGradient(palette, {10, last});
        QCOMPARE(palette, expected);
    }

    // Black to white over 255 steps lands on every grey exactly.
    void aGradientOverTheWholePaletteIsAnEvenRamp()
    {
        // The braces make all entries black with Flags 0.
        Palette palette{};
        palette[255] = colour(255, 255, 255, 0);
        drawGradient(palette, {0, 255});
        for (int i = 0; i < 256; ++i)
            QCOMPARE(palette[std::size_t(i)], colour(i, i, i, 0));
    }

    void pasteLaysTheColoursFromTheStartAndStopsAtTheEnd_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pasted");
        QTest::newRow("inside") << 100 << 3;
        QTest::newRow("onto the copied entries themselves") << 5 << 3;
        // Three colours are copied but only entries 254 and 255 remain, so two are laid and the
        // third is dropped without wrapping to entry 0.
        QTest::newRow("cut at the last entry") << 254 << 2;
        QTest::newRow("last entry only") << 255 << 1;
    }
    void pasteLaysTheColoursFromTheStartAndStopsAtTheEnd()
    {
        QFETCH(int, start);
        QFETCH(int, pasted);
        Palette palette = greys();
        palette[5] = colour(255, 0, 0, 50);
        palette[7] = colour(0, 0, 255, 70);
        // The copy carries the Flags of its source, 50 for entry 5, though pasting must not use
        // them.
        const QList<PaletteEntry> copied = copiedColours(palette, {5, 7});
        QCOMPARE(copied, (QList<PaletteEntry>{colour(255, 0, 0, 50), greys()[6], palette[7]}));

        Palette expected = palette;
        // Colours come from the copy and Flags from the target. Pasting at 100 gives entry 100 red
        // 255 with its own Flags 100, not 50.
        for (int i = 0; i < pasted; ++i) {
            const PaletteEntry& c = copied[i];
            expected[std::size_t(start + i)] = {c.Red, c.Green, c.Blue,
                                                palette[std::size_t(start + i)].Flags};
        }
        // The return value is the number of entries laid, which can be less than the number
        // copied.
        QCOMPARE(pasteColours(palette, start, copied), pasted);
        QCOMPARE(palette, expected);
    }

    void swapExchangesTheColoursOnly()
    {
        Palette palette = greys();
        swapColours(palette, 3, 200);
        // Entry 3 keeps its Flags 103 and entry 200 its 100, while the greys change places.
        QCOMPARE(palette[3], colour(200, 200, 200, 103));
        QCOMPARE(palette[200], colour(3, 3, 3, 100));
        // A second swap must restore the palette, and swapping an entry with itself must leave it
        // alone.
        swapColours(palette, 3, 200);
        QCOMPARE(palette, greys());
        swapColours(palette, 9, 9);
        QCOMPARE(palette, greys());
    }
};

QTEST_GUILESS_MAIN(PaletteRangesTest)
#include "palette_ranges_test.moc"
