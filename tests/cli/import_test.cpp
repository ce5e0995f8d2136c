// brantel-cli import: which folders it refuses before touching a file, each picture it
// refuses with the reason on stderr, and the palette it takes for each original.

#include "cli_fixture.h"
#include "support/edited_pictures.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <sys/stat.h>

using namespace brantel;
using namespace brantel::testing;

namespace {

// A 2 x 2 picture with the pixel indices 1, 2, 3, 4 and the palette index 12. Rebuilt pictures are
// expected to carry the same 12, so the import has to keep the original's index and change only
// the pixels.
const QByteArray kOriginal = vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12);

} // namespace

// An edited picture is matched by its base name to a .bmp in the originals' folder, and the result
// goes to the destination under the original's name. The tests tell three outcomes apart by exit
// code: 2 when the whole run is refused, 1 when at least one picture is refused, and 0 when all
// are written, even if a note is printed.
class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void aRunThatWouldWriteBesideItsInputIsRefusedBeforeAnyFile_data()
    {
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<QString>("message");
        QTest::newRow("the originals' folder")
            << "orig"
            << "The originals' and destination directories must be different.";
        // The two paths differ as text but lead to the same folder, so a plain comparison of the
        // names would let this run through.
        QTest::newRow("the originals' folder through a link")
            << "link"
            << "The originals' and destination directories must be different.";
        QTest::newRow("the edited files' folder")
            << "edited"
            << "The edited pictures' and destination directories must be "
               "different: edited/a.png is in the destination.";
        QTest::newRow("a missing folder") << "nowhere"
                                          << "The destination directory does not exist.";
    }
    void aRunThatWouldWriteBesideItsInputIsRefusedBeforeAnyFile()
    {
        // The same files are laid out for every row and only the destination changes, so the
        // refusal can come from nothing but outDir.
        QFETCH(QString, outDir);
        QFETCH(QString, message);
        CliFixture f;
        f.write("orig/a.bmp", kOriginal);
        f.write("p.pal", paletteFileBytes());
        QVERIFY(saveEdited(f.path("edited/a.png"), 2, 2, {5, 6, 7, 8}));
        QVERIFY(QFile::link(f.path("orig"), f.path("link")));

        const CliResult r = f.run(
            {"import", "--originals", "orig", "-o", outDir, "--palette", "p.pal", "edited/a.png"});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.errorLines, QStringList{outDir + ": " + message});
        // The output for a.png would be named a.bmp, so a run that went ahead would overwrite this
        // original, or in the edited files' folder add an a.bmp that the next check would find.
        QCOMPARE(readFile(f.path("orig/a.bmp")), kOriginal);
        QCOMPARE(QDir(f.path("edited")).entryList(QDir::Files), QStringList{"a.png"});
    }

    // Each refused picture gets one line naming it, nothing is written for it, and the
    // good ones are still written.
    void eachRefusedPictureIsNamedAndTheOthersAreWritten()
    {
        CliFixture f;
        f.write("orig/good.bmp", kOriginal);
        f.write("orig/small.bmp", kOriginal);
        f.write("orig/colour.bmp", kOriginal);
        // It begins with the two letters of a bitmap, so it takes more than those letters to
        // recognise a game picture.
        f.write("orig/notgame.bmp", "BM not a game picture");
        f.write("p.pal", paletteFileBytes());
        f.folder("out");
        // small.png's place is taken here by an older output of the same name: refusing
        // ed/small.bmp must neither replace nor remove it.
        f.write("out/small.bmp", "an older file that must stay");
        QVERIFY(saveEdited(f.path("ed/good.png"), 2, 2, {9, 8, 7, 6}));
        QVERIFY(saveEdited(f.path("ed/small.bmp"), 1, 2, {9, 8}));
        QVERIFY(saveEdited(f.path("ed/colour.png"), 2, 2, {9, 8, 7, 6}));
        // The picture is first saved with palette colours and then gets a single foreign one, so
        // the expected line counts 1 pixel and places it at x 1, y 1.
        QImage offPalette(f.path("ed/colour.png"));
        offPalette.setPixel(1, 1, qRgb(1, 1, 1));
        QVERIFY(offPalette.save(f.path("ed/colour.png")));
        QVERIFY(saveEdited(f.path("ed/notgame.png"), 2, 2, {1, 2, 3, 4}));
        QVERIFY(saveEdited(f.path("ed/orphan.png"), 2, 2, {1, 2, 3, 4}));
        f.write("ed/garbage.bmp", "no picture at all");
        // garbage and pipe have valid originals, so that their refusal comes from the edited file
        // and not from a missing original.
        f.write("orig/garbage.bmp", kOriginal);
        // Opening a named pipe for reading normally waits for a writer, and there is none here.
        // The kind of file therefore has to be checked before it is opened, or the run would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(f.path("ed/pipe.png")).constData(), 0600), 0);
        f.write("orig/pipe.bmp", kOriginal);
        // It has the same base name as ed/good.png and so the same destination. Its pixels are all
        // 1, so the comparison of out/good.bmp below would show it if the later picture replaced
        // the earlier one.
        QVERIFY(saveEdited(f.path("again/good.bmp"), 2, 2, {1, 1, 1, 1}));

        const CliResult r =
            f.run({"import", "--originals", "orig", "-o", "out", "--palette", "p.pal",
                   "ed/good.png", "ed/small.bmp", "ed/colour.png", "ed/notgame.png",
                   "ed/orphan.png", "ed/garbage.bmp", "ed/pipe.png", "again/good.bmp"});
        QCOMPARE(r.exitCode, 1);
        // Eight pictures are given and seven lines expected, in the order of the arguments;
        // ed/good.png has none because it is written.
        const QStringList expected{
            "ed/small.bmp: The edited picture is 1 x 2 pixels; the original orig/small.bmp is "
            "2 x 2.",
            "ed/colour.png: Pixels whose colour is not in the palette p.pal: 1, the first at x 1, "
            "y 1 from the top left (red 1, green 1, blue 1).",
            "ed/notgame.png: The original orig/notgame.bmp is not a game picture.",
            "ed/orphan.png: There is no original orig/orphan.bmp.",
            "ed/garbage.bmp: The edited file ed/garbage.bmp cannot be read as a picture: "
            "Unsupported image format.",
            "ed/pipe.png: The edited file ed/pipe.png is not an ordinary file.",
            "again/good.bmp: Not imported: the earlier ed/good.png already goes to out/good.bmp.",
        };
        QCOMPARE(r.errorLines, expected);
        QCOMPARE(readFile(f.path("out/good.bmp")), vantorFile(2, 2, bytesOf({9, 8, 7, 6}), 12));
        QCOMPARE(readFile(f.path("out/small.bmp")), QByteArray("an older file that must stay"));
        QCOMPARE(QDir(f.path("out")).entryList(QDir::Files),
                 (QStringList{"good.bmp", "small.bmp"}));
        QCOMPARE(readFile(f.path("orig/good.bmp")), kOriginal);
    }

    // What the image decoders find wrong with a file is said in its one line, not printed
    // by them on lines of their own; a palette PNG's indices beyond its palette are refused,
    // not taken as index 0.
    void decoderTroubleIsOneLineNamingTheFile()
    {
        CliFixture f;
        // Every picture gets a valid original, so that each refusal below is caused by the edited
        // file alone.
        for (const char* name : {"noplte", "beyond", "short", "huge", "good"})
            f.write(QStringLiteral("orig/%1.bmp").arg(name), kOriginal);
        f.write("p.pal", paletteFileBytes());
        f.folder("out");
        f.write("ed/noplte.png", palettePng(2, 2, bytesOf({0, 1, 2, 3}), 0));
        // With 4 colours the valid indices are 0 to 3. The second row, 10 and 200, is out of
        // range, which gives the expected count of 2 and the first position x 0, y 1.
        f.write("ed/beyond.png", palettePng(2, 2, bytesOf({0, 1, 10, 200}), 4));
        // Only three of the four pixels are supplied, so the header and palette are whole and the
        // picture data is what runs out.
        f.write("ed/short.png", palettePng(2, 2, bytesOf({0, 1, 2}), 4));
        // There is no pixel data behind this size. The expected reason is the size and not the
        // lack of data, so the size has to be compared before the pixels are decoded; at one byte
        // each they would take 10,000,000,000 bytes.
        f.write("ed/huge.png", palettePng(100000, 100000, {}, 4));
        f.write("ed/good.png", palettePng(2, 2, bytesOf({0, 1, 3, 2}), 4));

        const CliResult r =
            f.run({"import", "--originals", "orig", "-o", "out", "--palette", "p.pal",
                   "ed/noplte.png", "ed/beyond.png", "ed/short.png", "ed/huge.png", "ed/good.png"});

        const QStringList expected{
            "ed/noplte.png: The edited file ed/noplte.png cannot be read as a picture: IDAT: "
            "Missing PLTE before IDAT.",
            "ed/beyond.png: The edited file ed/beyond.png has pixels whose palette index is not "
            "one of its 4 colours: 2, the first at x 0, y 1 from the top left.",
            "ed/short.png: The edited file ed/short.png cannot be read as a picture: Not enough "
            "image data.",
            "ed/huge.png: The edited picture is 100000 x 100000 pixels; the original "
            "orig/huge.bmp is 2 x 2.",
        };
        // The whole list is compared, so a line printed by a decoder itself would make this fail
        // even if each expected line were there.
        QCOMPARE(r.errorLines, expected);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(allEntries(f.path("out")), QStringList{"good.bmp"});
        QCOMPARE(readFile(f.path("out/good.bmp")), vantorFile(2, 2, bytesOf({0, 1, 3, 2}), 12));
    }

    // An edited bitmap is read by the program's own bitmap reader: any palette layout, and a
    // broken one refused with that reader's reason.
    void anEditedPaletteBitmapIsReadByTheProgramsReader()
    {
        CliFixture f;
        f.write("orig/rle.bmp", kOriginal);
        f.write("orig/broken.bmp", kOriginal);
        f.write("p.pal", paletteFileBytes());
        f.folder("out");
        const Palette gradient = gradientPalette();
        // Four bits a pixel allow 16 colours. These are the first 16 of the gradient, so a bitmap
        // index stands for the same colour as that entry of p.pal.
        const QList<PaletteEntry> colours(gradient.begin(), gradient.begin() + 16);
        const PaletteBitmapFields rle4{.infoSize = 124,
                                       .width = 2,
                                       .height = 2,
                                       .bitCount = 4,
                                       .compression = 2,
                                       .colours = colours};
        // Each pair is a run length and two 4-bit indices: 2, 0x76 gives the pixels 7 and 6, and
        // 2, 0x98 gives 9 and 8. The pair 0, 0 ends a row and 0, 1 ends the picture. Rows are
        // stored from the bottom up, so the result read from the top is 9, 8, 7, 6.
        f.write("ed/rle.bmp",
                paletteBitmapFile(rle4, bytesOf({2, 0x76, 0, 0, 2, 0x98, 0, 0, 0, 1})));
        // The code 0, 2 moves the position by the two bytes after it, here 0 to the right and 9
        // up, which leaves a picture only 2 rows high.
        f.write("ed/broken.bmp", paletteBitmapFile(rle4, bytesOf({0, 2, 0, 9, 0, 1})));
        const CliResult r = f.run({"import", "--originals", "orig", "-o", "out", "--palette",
                                   "p.pal", "ed/rle.bmp", "ed/broken.bmp"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines,
                 QStringList{"ed/broken.bmp: The edited file ed/broken.bmp cannot be read as a "
                             "picture: This file is not a valid bitmap file: its compressed pixels "
                             "run past the edge of the picture."});
        QCOMPARE(readFile(f.path("out/rle.bmp")), vantorFile(2, 2, bytesOf({9, 8, 7, 6}), 12));
    }

    // A changed pixel whose new colour two palette entries have takes the first, and the
    // run says so; the unchanged pixels keep their indices.
    void aChangedPixelOfAColourOfSeveralEntriesIsNoted()
    {
        CliFixture f;
        f.write("orig/a.bmp", kOriginal);
        Palette twice = gradientPalette(); // entry 9 has entry 5's colour
        // The colour formerly held by entry 9 is gone from the palette, and the colour of entry 5
        // now fits both 5 and 9.
        twice[9] = twice[5];
        f.write("p.pal", paletteFileOf(twice));
        f.folder("out");
        // Only the first pixel differs from the original, 5 instead of 1, so the note counts 1.
        // The result must hold 5, the lower of the two entries, and not 9.
        QVERIFY(saveEdited(f.path("ed/a.png"), 2, 2, {5, 2, 3, 4}));
        const CliResult r =
            f.run({"import", "--originals", "orig", "-o", "out", "--palette", "p.pal", "ed/a.png"});
        // The note goes to the error output, but the picture is written and the run counts as a
        // success.
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.errorLines,
                 QStringList{"ed/a.png: Changed pixels whose colour more than one palette entry "
                             "has, each of which took the first of them: 1."});
        QCOMPARE(readFile(f.path("out/a.bmp")), vantorFile(2, 2, bytesOf({5, 2, 3, 4}), 12));
    }

    // Originals copied from the game keep its letter case: each is found, and the rebuilt
    // picture takes the original's name as it stands.
    void anOriginalIsFoundWhateverItsLetterCase()
    {
        CliFixture f;
        f.write("orig/TWELVE.BMP", kOriginal);
        f.write("orig/Seven.Bmp", kOriginal);
        f.folder("orig/FOLDER.BMP"); // a folder is no original
        f.write("p.pal", paletteFileBytes());
        f.folder("out");
        for (const char* edited : {"ed/twelve.png", "ed/seven.png", "ed/folder.png"})
            QVERIFY(saveEdited(f.path(edited), 2, 2, {9, 8, 7, 6}));

        const CliResult r = f.run({"import", "--originals", "orig", "-o", "out", "--palette",
                                   "p.pal", "ed/twelve.png", "ed/seven.png", "ed/folder.png"});
        QCOMPARE(r.exitCode, 1);
        // The message uses the name derived from the edited file, orig/folder.bmp, since no
        // original was found whose own spelling could be shown.
        QCOMPARE(r.errorLines, QStringList{"ed/folder.png: There is no original orig/folder.bmp."});
        // The names keep the originals' capitals although the edited files are lower case; a name
        // built from the edited file would be twelve.bmp.
        QCOMPARE(QDir(f.path("out")).entryList(QDir::Files),
                 (QStringList{"Seven.Bmp", "TWELVE.BMP"}));
        QCOMPARE(readFile(f.path("out/TWELVE.BMP")), vantorFile(2, 2, bytesOf({9, 8, 7, 6}), 12));
    }

    // The palette the original's index selects, as convert --palette-dir chooses it.
    void thePaletteIsTheOneTheOriginalsIndexSelects()
    {
        CliFixture f;
        f.write("orig/twelve.bmp", kOriginal);
        // The index 7 has no palette file anywhere under pals, which makes this picture fall back
        // on the default palette.
        f.write("orig/seven.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 7));
        f.write("pals/night/12.pal", paletteFileBytes());
        // A header of 24 bytes and 256 entries of 4 bytes, all zero: a readable palette in which
        // every entry is black, so none of the edited colours can be found.
        f.write("black.pal", QByteArray(24 + 1024, 0));
        f.folder("out");
        QVERIFY(saveEdited(f.path("ed/twelve.png"), 2, 2, {50, 60, 70, 80}));
        QVERIFY(saveEdited(f.path("ed/seven.png"), 2, 2, {50, 60, 70, 80}));
        // Both runs share these arguments. Each adds its own choice of --palette or
        // --search-subfolders, which decides whether pals/night/12.pal is reached.
        const QStringList run{"import", "--originals",   "orig", "-o",
                              "out",    "--palette-dir", "pals"};

        // Only in a sub-folder: the default palette is taken, which lacks the colours; with
        // every pixel missing, the reason says what to do.
        const CliResult flat = f.run(run + QStringList{"--palette", "black.pal", "ed/twelve.png"});
        QCOMPARE(flat.exitCode, 1);
        // All 4 pixels are missing, so the advice about another palette follows. In the test of
        // refused pictures, where 1 of 4 is missing, the line ends after the colour.
        QCOMPARE(flat.errorLines,
                 QStringList{"ed/twelve.png: Pixels whose colour is not in the palette black.pal: "
                             "4, the first at x 0, y 0 from the top left (red 50, green 205, "
                             "blue 25). Most of its pixels are not in that palette: the picture "
                             "was probably converted with another palette than black.pal. Choose "
                             "the palette the conversion used: --palette FILE, or --palette-dir "
                             "DIR with --search-subfolders."});

        // No 7.pal and a default palette that is gone: the look-up's own message is the reason.
        f.setDefaultPaletteSetting(f.path("gone.pal"));
        // Without --palette the default comes from the setting, which now names a file that does
        // not exist. Index 12 is found in the sub-folder and never needs it, so only seven.png
        // fails.
        const CliResult deep =
            f.run(run + QStringList{"--search-subfolders", "ed/twelve.png", "ed/seven.png"});
        QCOMPARE(deep.exitCode, 1);
        QCOMPARE(deep.errorLines, QStringList{"ed/seven.png: The palette file does not exist."});
        // The first run refused this same picture, so the file comes from the second run and shows
        // that 12.pal from the sub-folder was used.
        QCOMPARE(readFile(f.path("out/twelve.bmp")),
                 vantorFile(2, 2, bytesOf({50, 60, 70, 80}), 12));
        QVERIFY(!QFile::exists(f.path("out/seven.bmp")));
    }
};

// The tests need no window system: this macro runs them under a QCoreApplication, which is enough
// for loading and saving a QImage.
QTEST_GUILESS_MAIN(ImportTest)
#include "import_test.moc"
