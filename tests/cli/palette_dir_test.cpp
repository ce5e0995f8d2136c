// brantel-cli convert --palette-dir: each picture's palette is looked up by its index,
// and the flags answer the choice between several matches.

#include "cli_fixture.h"
#include "support/picture_bytes.h"

#include <QFile>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Palettes told apart by the flags byte of their entries.
QByteArray palette(std::uint8_t flags)
{
    // The 24 header bytes are filler. The tests cut them off with mid(24), which leaves the 1024
    // bytes of entries that a converted bitmap should carry.
    return paletteFileBytes(QByteArray(24, 'H'), flags);
}

// The colour table of an 8-bit Windows bitmap follows 14 + 40 bytes of headers and has 256 entries
// of four bytes. In a file that is too short, mid() returns fewer bytes and the comparison fails.
QByteArray colourTable(const QString& bitmap)
{
    return readFile(bitmap).mid(54, 1024);
}

// pals/12.pal, pals/night/12.pal, pals/7.pal, and default.pal beside them.
void writePalettes(const CliFixture& f)
{
    f.write("pals/12.pal", palette(12));
    // The same file name with other flags, 112 against 12, so a test can tell which of the two was
    // taken.
    f.write("pals/night/12.pal", palette(112));
    f.write("pals/7.pal", palette(7));
    f.write("default.pal", palette(99));
}

} // namespace

// Each test writes palettes that differ in one flags byte, converts pictures of chosen indexes and
// reads the colour table back from the output. That byte tells which palette file was used: 7 and
// 12 for those in pals, 112 for the one in the sub-folder, 99 for the default. A new palette needs
// a value of its own, or the comparisons can no longer tell it apart.
class PaletteDirTest : public QObject {
    Q_OBJECT

private slots:
    void eachPictureGetsThePaletteOfItsIndex()
    {
        CliFixture f;
        writePalettes(f);
        f.write("in/seven.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 7));
        f.write("in/twelve.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        // No 40.pal exists, so this picture has to fall back to the palette given with --palette.
        f.write("in/none.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 40));
        f.folder("out");

        const CliResult r = f.run({"convert", "-o", "out", "--palette-dir", "pals", "--palette",
                                   "default.pal", "in/seven.bmp", "in/twelve.bmp", "in/none.bmp"});
        // Without --search-subfolders night/12.pal is not seen, so index 12 has a single match and
        // no note is printed.
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(colourTable(f.path("out/seven.bmp")), palette(7).mid(24));
        QCOMPARE(colourTable(f.path("out/twelve.bmp")), palette(12).mid(24)); // no search
        QCOMPARE(colourTable(f.path("out/none.bmp")), palette(99).mid(24));
    }

    void severalMatchesAreAnsweredByOnSeveral_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<int>("paletteFlags");
        QTest::addColumn<bool>("noted");
        // Without the flag the outcome is the same as with "first"; the note on stderr is the only
        // difference.
        QTest::newRow("not given: the first, with a note") << QStringList() << 12 << true;
        QTest::newRow("first") << QStringList{"--on-several", "first"} << 12 << false;
        // "default" passes over both matches and takes default.pal, whose flags are 99.
        QTest::newRow("default") << QStringList{"--on-several", "default"} << 99 << false;
    }
    void severalMatchesAreAnsweredByOnSeveral()
    {
        QFETCH(QStringList, flags);
        QFETCH(int, paletteFlags);
        QFETCH(bool, noted);
        CliFixture f;
        writePalettes(f);
        f.write("in/twelve.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        f.write("in/seven.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 7));
        f.folder("out");

        // The row's flags come after the pictures, so the command must accept options behind file
        // names.
        const CliResult r = f.run(QStringList{"convert", "-o", "out", "--palette-dir", "pals",
                                              "--palette", "default.pal", "--search-subfolders",
                                              "in/twelve.bmp", "in/seven.bmp"} +
                                  flags);
        // The note goes to stderr but is no failure, so the exit code stays 0 in all three rows.
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(colourTable(f.path("out/twelve.bmp")),
                 palette(std::uint8_t(paletteFlags)).mid(24));
        // Index 7 has one match. --on-several must not touch it, not even with "default".
        QCOMPARE(colourTable(f.path("out/seven.bmp")), palette(7).mid(24));
        if (noted) {
            QCOMPARE(r.errorLines.size(), 1);
            // The match in pals itself comes before the one in its sub-folder; "first" depends on
            // this order.
            QVERIFY(r.errorLines[0].startsWith("in/twelve.bmp: 2 palette files match; the first, "
                                               "pals/12.pal, is used"));
        } else {
            QCOMPARE(r.errorLines, QStringList());
        }
    }

    // The picture would otherwise be written in the colours of the picture before.
    void aPictureWhosePaletteCannotBeLoadedIsNotWritten()
    {
        CliFixture f;
        writePalettes(f);
        // 100 of 1048 bytes: the header and 19 whole entries. The file is found by its name, and
        // only loading it fails.
        f.write("pals/5.pal", palette(5).first(100));
        // Converted first, so that a palette is already loaded when the two that follow fail.
        // Without it there would be no earlier colours for them to take by mistake.
        f.write("in/seven.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 7));
        f.write("in/short.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 5));
        f.write("in/none.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 40));
        f.setDefaultPaletteSetting(f.path("gone.pal")); // what none.bmp falls back to
        f.folder("out");

        const CliResult r = f.run({"convert", "-o", "out", "--palette-dir", "pals", "in/seven.bmp",
                                   "in/short.bmp", "in/none.bmp"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 2);
        // A palette file that was found but cannot be loaded is named in brackets after the
        // picture, since the fault lies there and not in the picture.
        QVERIFY(r.errorLines[0].startsWith("in/short.bmp (palette pals/5.pal): The palette file"));
        QVERIFY(r.errorLines[1].startsWith("in/none.bmp"));
        QVERIFY(r.errorLines[1].contains("The palette file does not exist."));
        QVERIFY(QFile::exists(f.path("out/seven.bmp")));
        QVERIFY(!QFile::exists(f.path("out/short.bmp")));
        // Falling back to a default that does not exist is a failure of that picture, not a reason
        // to write it without colours.
        QVERIFY(!QFile::exists(f.path("out/none.bmp")));
    }

    // Index 0 would take the colours of whatever Windows bitmap the same worker opened last:
    // it takes the default palette, whatever the number of workers.
    void aPictureOfIndexZeroTakesTheDefaultPalette_data()
    {
        QTest::addColumn<QString>("jobs");
        // With one job the same worker opens the Windows bitmap and then the picture of index 0,
        // the case in which colours could be carried over.
        QTest::newRow("one job") << "1";
        QTest::newRow("two jobs") << "2";
    }
    void aPictureOfIndexZeroTakesTheDefaultPalette()
    {
        QFETCH(QString, jobs);
        CliFixture f;
        writePalettes(f);
        // The bitmap gets a gradient table and is listed before b-zero.bmp, so colours carried
        // over would differ from those of default.pal.
        f.write("in/a-win.bmp", windowsBitmapFile(BitmapFields{}, bytesOf({1, 2, 3, 4, 5, 6, 7, 8}),
                                                  gradientPalette(3)));
        f.write("in/b-zero.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 0));
        f.folder("out");

        const CliResult r =
            f.run({"convert", "-j", jobs, "-o", "out", "--palette-dir", "pals", "--palette",
                   "default.pal", "--allow-windows-bitmaps", "in/a-win.bmp", "in/b-zero.bmp"});
        // Falling back to the default for index 0 is the normal course, so no note is expected.
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(colourTable(f.path("out/b-zero.bmp")), palette(99).mid(24));
    }

    void aWindowsBitmapKeepsItsOwnColours()
    {
        CliFixture f;
        writePalettes(f);
        const QByteArray bitmap = windowsBitmapFile(
            BitmapFields{}, bytesOf({1, 2, 3, 4, 5, 6, 7, 8}), gradientPalette(3));
        f.write("in/win.bmp", bitmap);
        f.folder("out");

        // No --palette is given: the bitmap brings its own table and needs neither a look-up nor a
        // default.
        const CliResult r = f.run({"convert", "-o", "out", "--palette-dir", "pals",
                                   "--allow-windows-bitmaps", "in/win.bmp"});
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        // The whole file is compared, not just the colour table: headers and pixels must come
        // through unchanged too.
        QCOMPARE(readFile(f.path("out/win.bmp")), bitmap);
    }
};

QTEST_GUILESS_MAIN(PaletteDirTest)
#include "palette_dir_test.moc"
