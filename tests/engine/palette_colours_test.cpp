// The palette editor's colour arithmetic: inverting keeps Flags, twice restores.

#include "engine/palette_colours.h"
#include "support/picture_bytes.h"

#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// Checks the colour arithmetic on whole palettes, on one entry and on one component. The Flags
// byte must survive every change, and inversion must undo itself.
class PaletteColoursTest : public QObject {
    Q_OBJECT

private slots:
    void invertingAllColoursKeepsFlagsAndTwiceRestores()
    {
        // Flags of 77 would show an inversion that also touched them.
        const Palette original = gradientPalette(77);
        Palette palette = original;
        invertAllColours(palette);
        // Entry 10 is (10, 245, 5) in the gradient.
        QCOMPARE(palette[10], (PaletteEntry{245, 10, 250, 77}));
        QCOMPARE(palette[0], (PaletteEntry{255, 0, 255, 77}));
        invertAllColours(palette);
        QCOMPARE(palette, original);
    }

    void aNewColourKeepsTheEntrysFlags()
    {
        QCOMPARE(withColour({1, 2, 3, 40}, 255, 0, 7), (PaletteEntry{255, 0, 7, 40}));
        // 255 - 10 = 245.
        QCOMPARE(int(invertedComponent(10)), 245);
    }
};

QTEST_GUILESS_MAIN(PaletteColoursTest)
#include "palette_colours_test.moc"
