// brantel-cli convert with one palette for the run: what it writes, what it refuses,
// and how a bad picture among good ones is reported.

#include "cli_fixture.h"
#include "support/file_size_limit.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// A palette file whose entries are gradientPalette(1).
const QByteArray kPalette = paletteFileBytes(QByteArray(24, 'P'), 1);

// The colour table a written bitmap carries, as the palette file it came from stores it.
QByteArray colourTable(const QByteArray& bitmap)
{
    // The two headers take 14 + 40 = 54 bytes and 256 entries of 4 bytes follow, so the table
    // covers bytes 54 to 1077. A shorter input gives a shorter result, which then fails the
    // comparison.
    return bitmap.mid(54, 1024);
}

// The bitmap a game picture becomes in kPalette's colours: `rows` are its pixel rows as
// written, bottom row first, each padded to a multiple of 4 bytes.
QByteArray expectedBitmap(std::int32_t width, std::int32_t height, const QByteArray& rows)
{
    return windowsBitmapFile(
        {.width = width, .height = height, .pelsPerMeter = 0, .clrImportant = 256}, rows,
        gradientPalette(1));
}

// Its colours come from gradientPalette(9) while kPalette holds gradientPalette(1), so a
// conversion that recoloured this bitmap would show up in a comparison.
QByteArray someWindowsBitmap()
{
    BitmapFields fields;
    return windowsBitmapFile(fields, bytesOf({1, 2, 3, 4, 5, 6, 7, 8}), gradientPalette(9));
}

} // namespace

class ConvertTest : public QObject {
    Q_OBJECT

private slots:
    void writesEachPictureAsABitmapUnderItsName()
    {
        CliFixture f;
        f.write("in/a.bmp", vantorFile(3, 2, bytesOf({1, 2, 3, 4, 5, 6})));
        // A width of 30 is padded to 32, so ten rows take 320 bytes. The padding is 'b' like the
        // pixels, and the expected bitmap below has it unchanged. The upper-case ending checks
        // that the output name keeps its case.
        f.write("in/b.BMP", vantorFile(30, 10, QByteArray(320, 'b'), 12));
        f.write("p.pal", kPalette);
        f.folder("out");

        // One picture is given relative to the fixture's folder and one by its full path; both
        // must land directly in out under their bare file names.
        const CliResult r =
            f.run({"convert", "-o", "out", "--palette", "p.pal", "in/a.bmp", f.path("in/b.BMP")});
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        const QByteArray a = readFile(f.path("out/a.bmp"));
        // The game picture holds its top row first, 1 2 3 and then 4 5 6. The bitmap begins with
        // the bottom row, and each row of 3 bytes gains one zero to reach a multiple of 4.
        QCOMPARE(a, expectedBitmap(3, 2, bytesOf({4, 5, 6, 0, 1, 2, 3, 0})));
        // Skips the 24-byte header of the palette file, leaving the 1,024 bytes of entries that
        // the bitmap must carry unchanged.
        QCOMPARE(colourTable(a), kPalette.mid(24));
        QCOMPARE(readFile(f.path("out/b.BMP")), expectedBitmap(30, 10, QByteArray(320, 'b')));
        QCOMPARE(QDir(f.path("out")).count(), 4); // ".", "..", and no temporary file left
    }

    void aFailingFileIsReportedAndTheOthersAreStillWritten()
    {
        CliFixture f;
        f.write("in/good1.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("in/notapicture.bmp", "Bm this is no bitmap");
        // The picture claims 64 by 64 pixels but the file ends after 100 bytes, so the failure
        // comes from missing data and not from an unknown format.
        f.write("in/short.bmp", vantorFile(64, 64, QByteArray(4096, 's')).first(100));
        f.write("in/good2.bmp", vantorFile(2, 2, bytesOf({5, 6, 7, 8})));
        f.write("p.pal", kPalette);
        f.folder("out");
        f.write("out/short.bmp", "an older file that must stay");

        // The bad files stand between two good ones, so good2.bmp is written only if the run goes
        // on after each kind of failure. The error lines are expected in the order of the
        // arguments, which is why they can be checked by position.
        const CliResult r =
            f.run({"convert", "-o", "out", "--palette", "p.pal", "in/good1.bmp",
                   "in/notapicture.bmp", "in/missing.bmp", "in/short.bmp", "in/good2.bmp"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 3);
        QVERIFY(r.errorLines[0].startsWith("in/notapicture.bmp: This file is not a valid"));
        // This message is compared whole, letter for letter, while the other two are checked only
        // by how they begin. Any change to its wording in the tool must be made here too.
        QCOMPARE(r.errorLines[1],
                 "in/missing.bmp: The file you seleted to be opened does not exist.");
        QVERIFY(r.errorLines[2].startsWith("in/short.bmp: "));
        QVERIFY(QFile::exists(f.path("out/good1.bmp")));
        QCOMPARE(readFile(f.path("out/good2.bmp")),
                 expectedBitmap(2, 2, bytesOf({7, 8, 0, 0, 5, 6, 0, 0})));
        QVERIFY(!QFile::exists(f.path("out/notapicture.bmp")));
        QVERIFY(!QFile::exists(f.path("out/missing.bmp")));
        // The older file must survive because the short picture failed; an output opened or
        // emptied before the picture was read completely would lose it.
        QCOMPARE(readFile(f.path("out/short.bmp")), QByteArray("an older file that must stay"));
    }

    void aFolderThatCannotBeWrittenFailsEachFile()
    {
        CliFixture f;
        f.write("in/a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("p.pal", kPalette);
        // The inner folder keeps out/a.bmp from being empty, so even a plain removal of that
        // folder could not clear the way for the bitmap. The call also makes out itself.
        QDir().mkpath(f.path("out/a.bmp/occupied")); // a folder where the bitmap would go

        const CliResult r = f.run({"convert", "-o", "out", "--palette", "p.pal", "in/a.bmp"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(r.errorLines[0].contains("out/a.bmp could not be written"));
    }

    // A full disk or a folder where one bitmap goes: that file is named, what was there
    // stays as it was, no temporary file is left, and the other pictures are written.
    void aFailedWriteKeepsWhatWasThereAndTheOthersAreWritten_data() { addWriteFaultRows(); }
    void aFailedWriteKeepsWhatWasThereAndTheOthersAreWritten()
    {
        QFETCH(bool, diskFull);
        CliFixture f;
        f.write("in/first.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        // Rows of 40 need no padding, so this bitmap takes 54 + 1024 + 1600 = 2,678 bytes. The 2
        // by 2 pictures give 54 + 1024 + 8 = 1,086 bytes each, and the limit of 2,048 lies between
        // the two sizes.
        f.write("in/large.bmp", vantorFile(40, 40, QByteArray(1600, 'L')));
        f.write("in/last.bmp", vantorFile(2, 2, bytesOf({5, 6, 7, 8})));
        f.write("p.pal", kPalette);
        // Sets up the obstacle at the output path and returns the path of the file whose content
        // must survive, which is read again after the run.
        const QString before = WriteFault{diskFull}.prepare(f.path("out/large.bmp"));

        const QStringList arguments{"convert", "-o",           "out",          "--palette",
                                    "p.pal",   "in/first.bmp", "in/large.bmp", "in/last.bmp"};
        // Room for the small bitmaps, not for the 2,678 bytes.
        const CliResult r = diskFull ? f.run(arguments, {.bytes = 2048}) : f.run(arguments);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY2(r.errorLines[0].startsWith("in/large.bmp: The file out/large.bmp could not be "
                                            "written: "),
                 qPrintable(r.errorLines[0]));
        QCOMPARE(readFile(before), QByteArray("there before"));
        QCOMPARE(readFile(f.path("out/first.bmp")),
                 expectedBitmap(2, 2, bytesOf({3, 4, 0, 0, 1, 2, 0, 0})));
        QCOMPARE(readFile(f.path("out/last.bmp")),
                 expectedBitmap(2, 2, bytesOf({7, 8, 0, 0, 5, 6, 0, 0})));
        // The same three names fit both rows, because the folder in the way is itself called
        // large.bmp. A leftover temporary file would add a fourth.
        QCOMPARE(allEntries(f.path("out")), (QStringList{"first.bmp", "large.bmp", "last.bmp"}));
    }

    // A write cut short after 1 MiB, by a crash or a full disk, leaves no partial file
    // under the final name: a new bitmap is not there, an old one is as it was. Only a
    // crash while replacing may leave its hidden temporary file.
    void aWriteCutShortLeavesNoPartialFile_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::addColumn<bool>("replacing");
        QTest::newRow("crash, new file") << true << false;
        QTest::newRow("crash, old file") << true << true;
        QTest::newRow("full disk, new file") << false << false;
        QTest::newRow("full disk, old file") << false << true;
    }
    void aWriteCutShortLeavesNoPartialFile()
    {
        QFETCH(bool, crash);
        QFETCH(bool, replacing);
        CliFixture f;
        // The bitmap needs 2,097,152 bytes of pixels plus 1,078 before them, about twice the limit
        // of 1,048,576, so the write is always cut off in the middle of the pixels.
        f.write("in/big.bmp", vantorFile(2048, 1024, QByteArray(2048 * 1024, 'b')));
        f.write("p.pal", kPalette);
        f.folder("out");
        if (replacing)
            f.write("out/big.bmp", "an older file that must stay");

        const CliResult r = f.run({"convert", "-o", "out", "--palette", "p.pal", "in/big.bmp"},
                                  {.bytes = 1 << 20, .crash = crash});
        QCOMPARE(r.crashed, crash);
        // A tool ended by the signal has no exit code of its own and gets no chance to report, so
        // these checks apply only when the write merely failed.
        if (!crash) {
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(r.errorLines.size(), 1);
            QVERIFY(r.errorLines[0].contains("out/big.bmp could not be written"));
        }
        const QStringList visible = QDir(f.path("out")).entryList(QDir::Files);
        QCOMPARE(visible, replacing ? QStringList{"big.bmp"} : QStringList());
        // Listing the hidden files too must add nothing in the other three cases. That includes a
        // crash while writing a new file, where the killed tool can no longer clean up after
        // itself, so its unfinished data must not have a name in the folder at any time.
        if (!(crash && replacing))
            QCOMPARE(QDir(f.path("out")).entryList(QDir::Files | QDir::Hidden), visible);
        if (replacing)
            QCOMPARE(readFile(f.path("out/big.bmp")), QByteArray("an older file that must stay"));
    }

    void thePaletteSettingIsTheDefaultPalette()
    {
        // The steps build on each other in one fixture and must keep this order: no setting, then
        // a setting, then a setting overruled by --palette, then an emptied one. Each successful
        // run replaces the same out/a.bmp, and the palettes differ, so its colour table tells
        // which one was used.
        CliFixture f;
        f.write("in/a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("setting.pal", paletteFileBytes(QByteArray(24, 'S'), 2));
        f.write("given.pal", kPalette);
        f.folder("out");

        // Before the desktop program has kept a setting: the palette it starts with.
        QCOMPARE(f.run({"convert", "-o", "out", "in/a.bmp"}).exitCode, 0);
        QCOMPARE(colourTable(readFile(f.path("out/a.bmp"))),
                 readFile(CliFixture::programBasePalette()).mid(24));

        f.setDefaultPaletteSetting(f.path("setting.pal"));

        QCOMPARE(f.run({"convert", "-o", "out", "in/a.bmp"}).exitCode, 0);
        QCOMPARE(colourTable(readFile(f.path("out/a.bmp"))),
                 paletteFileBytes(QByteArray(24, 'S'), 2).mid(24));

        QCOMPARE(f.run({"convert", "-o", "out", "--palette", "given.pal", "in/a.bmp"}).exitCode, 0);
        QCOMPARE(colourTable(readFile(f.path("out/a.bmp"))), kPalette.mid(24));

        // A setting the user emptied names no palette: nothing is converted.
        f.setDefaultPaletteSetting({});
        // The earlier runs left this bitmap behind; without removing it the last check could not
        // tell whether the refused run had written anything.
        QFile::remove(f.path("out/a.bmp"));
        const CliResult none = f.run({"convert", "-o", "out", "in/a.bmp"});
        QCOMPARE(none.exitCode, 2);
        QCOMPARE(none.errorLines,
                 QStringList{"brantel-cli: No palette: give --palette FILE or --palette-dir DIR, "
                             "or choose a default palette in the desktop program."});
        QVERIFY(!QFile::exists(f.path("out/a.bmp")));
    }

    // Nobody would see the message box: nothing may be written in other colours.
    void aPaletteThatCannotBeLoadedConvertsNothing_data()
    {
        QTest::addColumn<QByteArray>("palette");
        // A null array stands for a file that is never written. The short one keeps 1,000 of the
        // 1,048 bytes, which are 24 for the header and 1,024 for the entries, so its last 12
        // entries are missing.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("short") << kPalette.first(1000);
    }
    void aPaletteThatCannotBeLoadedConvertsNothing()
    {
        QFETCH(QByteArray, palette);
        CliFixture f;
        f.write("in/a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        if (!palette.isNull())
            f.write("p.pal", palette);
        f.folder("out");

        const CliResult r = f.run({"convert", "-o", "out", "--palette", "p.pal", "in/a.bmp"});
        QCOMPARE(r.exitCode, 1);
        // The single line names the palette and not the picture, since the palette is what failed
        // for the run.
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(r.errorLines[0].startsWith("p.pal: The palette file "));
        QVERIFY(!QFile::exists(f.path("out/a.bmp")));
    }

    void windowsBitmapsAreConvertedOnlyWhenAllowed()
    {
        CliFixture f;
        f.write("in/win.bmp", someWindowsBitmap());
        f.write("in/game.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("p.pal", kPalette);
        f.folder("out");
        // The Windows bitmap comes first, so the game picture after it shows two things: that a
        // refusal does not stop the run, and that an accepted bitmap's own colours do not carry
        // over to the next picture.
        const QStringList files{"in/win.bmp", "in/game.bmp"};

        const CliResult refused =
            f.run(QStringList{"convert", "-o", "out", "--palette", "p.pal"} + files);
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.errorLines.size(), 1);
        QVERIFY(
            refused.errorLines[0].startsWith("in/win.bmp: This file is a standard bitmap file."));
        QVERIFY(refused.errorLines[0].contains("--allow-windows-bitmaps"));
        QVERIFY(!QFile::exists(f.path("out/win.bmp")));
        QVERIFY(QFile::exists(f.path("out/game.bmp")));

        const CliResult allowed = f.run(
            QStringList{"convert", "-o", "out", "--palette", "p.pal", "--allow-windows-bitmaps"} +
            files);
        QCOMPARE(allowed.errorLines, QStringList());
        QCOMPARE(allowed.exitCode, 0);
        // The bitmap keeps its own colours; the picture after it gets the run's palette.
        QCOMPARE(readFile(f.path("out/win.bmp")), someWindowsBitmap());
        QCOMPARE(colourTable(readFile(f.path("out/game.bmp"))), kPalette.mid(24));
    }

    void aSecondFileOfTheSameNameIsNotWrittenOverTheFirst()
    {
        CliFixture f;
        f.write("one/x.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        // Its pixels are all 9, unlike those of the first picture, so the content of out/x.bmp
        // proves which of the two was kept.
        f.write("two/x.bmp", vantorFile(2, 2, bytesOf({9, 9, 9, 9})));
        f.write("p.pal", kPalette);
        f.folder("out");

        const CliResult r =
            f.run({"convert", "-o", "out", "--palette", "p.pal", "one/x.bmp", "two/x.bmp"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(
            r.errorLines[0].startsWith("two/x.bmp: Not converted: the earlier one/x.bmp already "
                                       "goes to out/x.bmp."));
        QCOMPARE(readFile(f.path("out/x.bmp")),
                 expectedBitmap(2, 2, bytesOf({3, 4, 0, 0, 1, 2, 0, 0})));
    }

    // However often and however spelled a file is named, it is converted once: it is said
    // once what became of it, and no second conversion is taken for a clash of names.
    void aFileNamedTwiceIsConvertedOnce_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("errorLines");
        QTest::addColumn<QStringList>("written");
        const QStringList onlyA{"a.bmp"};
        // Of one folder, so that no clash of output names tells the second apart.
        QTest::newRow("the same name twice")
            << QStringList{"in/a.bmp", "in/bad.bmp", "in/a.bmp", "in/bad.bmp"}
            << QStringList{"in/bad.bmp: This file is not a valid bitmap file."} << onlyA;
        QTest::newRow("other spellings of the path")
            << QStringList{"in/a.bmp", "./in/a.bmp", "in//a.bmp", "in/../in/a.bmp"} << QStringList()
            << onlyA;
        QTest::newRow("an invalid picture twice")
            << QStringList{"in/bad.bmp", "in/a.bmp", "./in/bad.bmp"}
            << QStringList{"in/bad.bmp: This file is not a valid bitmap file."} << onlyA;
        QTest::newRow("a tree and a file in it")
            << QStringList{"-r", "in/sub", "in/sub/b.bmp"} << QStringList() << QStringList{"b.bmp"};
    }
    void aFileNamedTwiceIsConvertedOnce()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, errorLines);
        QFETCH(QStringList, written);
        CliFixture f;
        f.write("in/a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("in/bad.bmp", "not a picture");
        f.write("in/sub/b.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("p.pal", kPalette);
        f.folder("out");

        const CliResult r =
            f.run(QStringList{"convert", "-j", "2", "-o", "out", "--palette", "p.pal"} + files);

        QCOMPARE(r.errorLines, errorLines);
        QCOMPARE(r.exitCode, errorLines.isEmpty() ? 0 : 1);
        QCOMPARE(allEntries(f.path("out")), written);
    }

    // A bitmap already in the output folder as a link: the link stays and the file it leads
    // to is replaced, beside a bitmap written under a free name.
    void anOutputThatIsALinkIsWrittenThrough()
    {
        CliFixture f;
        const QByteArray picture = vantorFile(3, 2, bytesOf({1, 2, 3, 4, 5, 6}));
        f.write("in/a.bmp", picture);
        f.write("in/b.bmp", picture);
        f.write("p.pal", kPalette);
        f.write("elsewhere/a.bmp", "an older file");
        f.folder("out");
        // The link is given a full path as its target, so it leads to the same file whichever
        // folder it is read from.
        QVERIFY(QFile::link(f.path("elsewhere/a.bmp"), f.path("out/a.bmp")));

        const CliResult r =
            f.run({"convert", "-o", "out", "--palette", "p.pal", "in/a.bmp", "in/b.bmp"});
        QCOMPARE(r.errorLines, QStringList());
        QVERIFY(QFileInfo(f.path("out/a.bmp")).isSymLink());
        const QByteArray expected = expectedBitmap(3, 2, bytesOf({4, 5, 6, 0, 1, 2, 3, 0}));
        // The new bitmap is looked for in the file the link leads to. Together with the link check
        // above, this rules out both replacing the link by a plain file and leaving the old target
        // as it was.
        QCOMPARE(readFile(f.path("elsewhere/a.bmp")), expected);
        QCOMPARE(readFile(f.path("out/b.bmp")), expected);
    }

    // A link in the output folder that leads back to the picture itself: writing through
    // it would put the picture's own bitmap in its place.
    void anOutputThatLeadsToItsOwnPictureIsNotWritten_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("output");
        QTest::newRow("bitmap") << "bmp"
                                << "out/a.bmp";
        QTest::newRow("PNG") << "png"
                             << "out/a.png";
    }
    void anOutputThatLeadsToItsOwnPictureIsNotWritten()
    {
        QFETCH(QString, format);
        QFETCH(QString, output);
        CliFixture f;
        const QByteArray picture = vantorFile(3, 2, bytesOf({1, 2, 3, 4, 5, 6}));
        f.write("in/a.bmp", picture);
        f.write("p.pal", kPalette);
        f.folder("out");
        QVERIFY(QFile::link(f.path("in/a.bmp"), f.path(output)));

        const CliResult r =
            f.run({"convert", "-o", "out", "--format", format, "--palette", "p.pal", "in/a.bmp"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines, QStringList{"in/a.bmp: The file " + output +
                                           " could not be written: it is in/a.bmp, which this run "
                                           "reads."});
        QCOMPARE(readFile(f.path("in/a.bmp")), picture);
    }

    void aRunIntoAPicturesOwnFolderIsRefusedBeforeAnyFileIsTouched_data()
    {
        QTest::addColumn<QString>("outDir");
        QTest::newRow("same text") << "in";
        QTest::newRow("through ..") << "out/../in";
        QTest::newRow("through a link") << "link";
        // The empty text marks the row whose full path is known only once the fixture has made its
        // temporary folder; the test fills it in.
        QTest::newRow("absolute") << "";
    }
    void aRunIntoAPicturesOwnFolderIsRefusedBeforeAnyFileIsTouched()
    {
        QFETCH(QString, outDir);
        CliFixture f;
        // This folder must exist, or the path out/../in could not be followed.
        f.folder("out");
        f.write("in/a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("out/b.bmp", vantorFile(2, 2, bytesOf({5, 6, 7, 8})));
        f.write("p.pal", kPalette);
        QVERIFY(QFile::link(f.path("in"), f.path("link")));
        if (outDir.isEmpty())
            outDir = f.path("in");

        // The picture out/b.bmp comes first and would be fine by itself, as its folder differs
        // from the destination. It must still not appear in the folder in, so all sources have to
        // be checked before the first one is converted.
        const CliResult r =
            f.run({"convert", "-o", outDir, "--palette", "p.pal", "out/b.bmp", "in/a.bmp"});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(
            r.errorLines,
            QStringList{"in/a.bmp: The source and destination directories must be different."});
        QCOMPARE(readFile(f.path("in/a.bmp")), vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        QCOMPARE(QDir(f.path("in")).entryList(QDir::Files), QStringList{"a.bmp"});
    }
};

// The test needs no display, as it only starts a command line tool. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ConvertTest)
#include "convert_test.moc"
