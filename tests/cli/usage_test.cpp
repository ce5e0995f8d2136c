// brantel-cli's command line: help, and the usage errors that stop a run before it starts.

#include "cli_fixture.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// Runs the command line in a fixture folder and checks its exit code, its output, its error lines
// and, where a run must stop early, what is left on disk. Help and version end with 0, output that
// could not be written with 1, and a refused command line with 2. Two tables cover the refusals:
// the first checks the exit code and that one line is said for varied mistakes, the second the
// exact words and which of several mistakes is told.
class UsageTest : public QObject {
    Q_OBJECT

private slots:
    void helpDocumentsEveryOption()
    {
        CliFixture f;
        const CliResult r = f.run({"--help"});
        QCOMPARE(r.exitCode, 0);
        const QString help = QString::fromLocal8Bit(r.out);
        // QVERIFY2 prints the text that is missing; a bare QVERIFY would not say which entry of
        // the list failed.
        for (const char* option :
             {"convert", "info", "extract", "--output", "--palette <FILE>", "--palette-dir",
              "--search-subfolders", "--allow-windows-bitmaps", "--on-several", "--quiet", "--json",
              "--add-list-name", "palette info", "palette convert", "--to <pal|jasc|gpl|act|riff>",
              "--six-bit", "--red-first", "Exit status"})
            QVERIFY2(help.contains(QLatin1String(option)), option);

        const CliResult convert = f.run({"convert", "--help"});
        QCOMPARE(convert.exitCode, 0);
        QVERIFY(convert.out.contains("brantel-cli convert [options] FILE..."));
        // --json belongs to info, and the help of one command must leave out such options of
        // another.
        QVERIFY(!convert.out.contains("--json"));
    }

    // "palette" is a command of two words; its help is the help of both.
    void paletteHelpIsTheHelpOfThePaletteCommands_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("-h") << "-h";
    }
    void paletteHelpIsTheHelpOfThePaletteCommands()
    {
        QFETCH(QString, option);
        CliFixture f;
        const CliResult r = f.run({"palette", option});
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        for (const char* part :
             {"brantel-cli palette info [options] FILE...", "brantel-cli palette convert [options]",
              "--to <pal|jasc|gpl|act|riff>", "--six-bit", "--red-first"})
            QVERIFY2(r.out.contains(part), part);
        // The text "brantel-cli palette convert" does not contain "brantel-cli convert", so this
        // line looks for the picture command alone.
        QVERIFY(!r.out.contains("brantel-cli convert"));
    }

    void versionIsTheProjects()
    {
        CliFixture f;
        const CliResult r = f.run({"--version"});
        QCOMPARE(r.exitCode, 0);
        // The version macro has to be a string literal, because the compiler joins it to the
        // literals on either side.
        QCOMPARE(r.out, QByteArray("brantel-cli " BRANTEL_PROJECT_VERSION "\n"));
    }

    // Output nobody received is no success.
    void anOutputThatCannotBeWrittenIsAFailure()
    {
        CliFixture f;
        f.write("a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        // /dev/full can be opened but fails writes with ENOSPC, which is the reason given in the
        // message. The three runs cover the help, the plain facts and the JSON.
        for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"info", "a.bmp"},
                                             QStringList{"info", "--json", "a.bmp"}}) {
            const CliResult r = f.runWithOutputTo(arguments, "/dev/full");
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(r.errorLines, QStringList{"brantel-cli: The output could not be written: "
                                               "No space left on device."});
        }
    }

    // A folder of downloaded files is no place to take libraries from: files named like the
    // ones the tool needs, in the folder it is run in, are not loaded.
    void librariesAreNotTakenFromTheFolderItRunsIn()
    {
        CliFixture f;
        // If the dynamic loader took one of these, it would stop on a file that is no library
        // before the tool began, with an error line and a failing exit code.
        for (const char* library :
             {"libQt6Core.so.6", "libQt6Gui.so.6", "libstdc++.so.6", "libm.so.6", "libc.so.6"})
            f.write(library, "not a library");
        const CliResult r = f.run({"--help"});
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
    }

    void usageErrorsExitWith2AndTouchNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"transmogrify", "a.bmp"};
        QTest::newRow("unknown option") << QStringList{
            "convert", "-o", "out", "--palette", "p.pal", "--frobnicate", "in/a.bmp"};
        QTest::newRow("convert without -o")
            << QStringList{"convert", "--palette", "p.pal", "in/a.bmp"};
        QTest::newRow("convert without files")
            << QStringList{"convert", "-o", "out", "--palette", "p.pal"};
        // The accepted values are first and default. The palette folder is given and exists, so
        // its absence cannot be the error.
        QTest::newRow("bad --on-several") << QStringList{
            "convert", "-o", "out", "--palette-dir", "pals", "--on-several", "last", "in/a.bmp"};
        QTest::newRow("--search-subfolders alone") << QStringList{
            "convert", "-o", "out", "--palette", "p.pal", "--search-subfolders", "in/a.bmp"};
        // The test does not create nowhere: a missing output folder is refused, not made.
        QTest::newRow("convert into a missing folder")
            << QStringList{"convert", "-o", "nowhere", "--palette", "p.pal", "in/a.bmp"};
        QTest::newRow("info without files") << QStringList{"info", "--json"};
        QTest::newRow("extract without -o") << QStringList{"extract", "lush.vpl"};
        QTest::newRow("extract with two lists")
            << QStringList{"extract", "lush.vpl", "lush.vpl", "-o", "out"};
        QTest::newRow("extract into a missing folder")
            << QStringList{"extract", "lush.vpl", "-o", "nowhere"};
    }
    void usageErrorsExitWith2AndTouchNothing()
    {
        QFETCH(QStringList, arguments);
        CliFixture f;
        // The picture, palette, list and folders that the rows treat as present do exist, so a
        // refusal comes from the arguments and not from an input that is missing.
        f.write("in/a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("p.pal", paletteFileBytes());
        f.write("lush.vpl", QByteArray(52, '\0'));
        f.folder("out");
        f.folder("pals");

        const CliResult r = f.run(arguments);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.errorLines.size(), 1); // one line for the one problem
        QVERIFY(r.out.isEmpty());
        QVERIFY(QDir(f.path("out")).isEmpty());
    }

    // Each command line is told the first thing wrong with it, in the order the options are
    // checked; nothing is read or written before.
    void aUsageErrorSaysWhatIsWrong_data()
    {
        // Many rows hold more than one mistake and expect the earlier check to speak. "convert -j
        // 0" lacks -o and a file and has a bad count: it is told of -o. With -o added it is told
        // of the file. The order for convert is thus -o, files, -j, --format, palette options.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no command")
            << QStringList{} << "a command is needed: convert, import, info, extract or palette.";
        QTest::newRow("unknown command") << QStringList{"frob"} << "unknown command 'frob'.";
        QTest::newRow("unknown palette command")
            << QStringList{"palette", "frob"} << "palette takes info or convert.";
        QTest::newRow("convert: -o before files")
            << QStringList{"convert", "-j", "0"} << "convert needs -o OUTDIR.";
        QTest::newRow("convert: files before -j")
            << QStringList{"convert", "-o", "out", "-j", "0"} << "convert needs at least one FILE.";
        QTest::newRow("convert: -j before --format")
            << QStringList{"convert", "-o", "out", "-j", "x", "--format", "gif", "a.bmp"}
            << "-j takes a whole number of 1 or more.";
        QTest::newRow("convert: --format before the palette options")
            << QStringList{"convert", "-o", "out", "--format", "gif", "--on-several", "x", "a.bmp"}
            << "--format takes bmp or png.";
        // The value x is refused before the missing --palette-dir is noticed; the next row has a
        // valid value and so reaches that check.
        QTest::newRow("--on-several before --palette-dir")
            << QStringList{"convert", "-o", "out", "--on-several", "x", "a.bmp"}
            << "--on-several takes first or default.";
        QTest::newRow("--on-several without --palette-dir")
            << QStringList{"convert", "-o", "out", "--on-several", "first", "a.bmp"}
            << "--search-subfolders and --on-several need --palette-dir.";
        // The import rows add a correct part at a time: --originals, then -o, then a file, at
        // which point the count of 0 that the row before passed over is told.
        QTest::newRow("import: --originals first")
            << QStringList{"import", "a.bmp"} << "import needs --originals DIR.";
        QTest::newRow("import: then -o")
            << QStringList{"import", "--originals", "in"} << "import needs -o OUTDIR.";
        QTest::newRow("import: then the files")
            << QStringList{"import", "--originals", "in", "-o", "out", "-j", "0"}
            << "import needs at least one EDITED file.";
        QTest::newRow("import: then -j")
            << QStringList{"import", "--originals", "in", "-o", "out", "-j", "0", "a.bmp"}
            << "-j takes a whole number of 1 or more.";
        QTest::newRow("import: then the palette options")
            << QStringList{"import", "--originals",         "in",   "-o",
                           "out",    "--search-subfolders", "a.bmp"}
            << "--search-subfolders and --on-several need --palette-dir.";
        QTest::newRow("info: files before the palette options")
            << QStringList{"info", "--search-subfolders"} << "info needs at least one FILE.";
        QTest::newRow("info: the palette options")
            << QStringList{"info", "--on-several", "default", "a.bmp"}
            << "--search-subfolders and --on-several need --palette-dir.";
        QTest::newRow("extract: one list before -o")
            << QStringList{"extract"} << "extract takes exactly one LIST.vpl.";
        QTest::newRow("extract: then -o")
            << QStringList{"extract", "lush.vpl"} << "extract needs -o OUTDIR.";
        QTest::newRow("palette info without files")
            << QStringList{"palette", "info"} << "palette info needs at least one FILE.";
        // Two files, no -o and no --to: the number of files is checked first. The next two rows
        // mend that, one leaving a bad --to value behind the missing -o, the other contradictory
        // readings behind the missing --to.
        QTest::newRow("palette convert: one file before -o")
            << QStringList{"palette", "convert", "a.pal", "b.pal"}
            << "palette convert takes exactly one FILE.";
        QTest::newRow("palette convert: then -o")
            << QStringList{"palette", "convert", "a.pal", "--to", "zzz"}
            << "palette convert needs -o OUT.";
        QTest::newRow("palette convert: then --to")
            << QStringList{"palette", "convert", "a.pal", "-o", "b.gpl", "--six-bit", "--eight-bit"}
            << "palette convert needs --to pal|jasc|gpl|act|riff.";
        // All that is required is there, so the contradiction is reached. One message covers both
        // pairs, although just the second pair clashes here.
        QTest::newRow("palette convert: readings that exclude each other")
            << QStringList{"palette", "convert", "a.pal",       "-o",          "b.gpl",
                           "--to",    "gpl",     "--red-first", "--blue-first"}
            << "--six-bit and --eight-bit, and --red-first and --blue-first, exclude each other.";
    }
    void aUsageErrorSaysWhatIsWrong()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        CliFixture f;
        f.folder("out");
        // The picture and the palette the command lines name: a run that went ahead would
        // write their results, or tell the picture's facts.
        f.write("a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("a.pal", paletteFileBytes());
        // Taken after the inputs are written, so that it holds them and a later difference is the
        // run's doing.
        const QStringList before = allEntries(f.path("."));

        const CliResult r = f.run(arguments);
        QCOMPARE(r.exitCode, 2);
        // The whole line is compared: the table gives the middle, while the prefix and the pointer
        // to the help are the same for every row.
        QCOMPARE(r.errorLines, QStringList{"brantel-cli: " + problem + " See brantel-cli --help."});
        QVERIFY(r.out.isEmpty());
        QVERIFY(QDir(f.path("out")).isEmpty());
        // The palette convert rows with an output name b.gpl beside the inputs, not in out, so an
        // empty out alone would not show that nothing was written.
        QCOMPARE(allEntries(f.path(".")), before);
    }
};

QTEST_GUILESS_MAIN(UsageTest)
#include "usage_test.moc"
