// brantel-cli palette info and palette convert: what a palette file is read as, the
// choice between two readings of the same bytes, and files written whole or not at all.

#include "cli_fixture.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Runs palette info and palette convert on small palette files built byte by byte, and compares
// the printed text or the written file with the exact result expected. The helpers below make
// files that can be read in two ways, a dark table and a RIFF-headed file, and the expected
// outputs for each reading. Tests cover the listing, conversions with the reading chosen, refusals
// that leave an earlier output alone, a failed write, and usage errors. Exit code 1 stands for a
// file that failed and 2 for wrong arguments. This constant is the plain case, a text palette of
// three colours with one possible reading.
const QByteArray kJasc = "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 128 0\r\n1 2 3\r\n";

// 768 bytes, every value at most 63: an 8-bit table or a 6-bit one.
QByteArray darkTable()
{
    // 3 + 765 bytes make 256 colours of three bytes. The 63 is the highest value a 6-bit table can
    // hold; anything above it would rule that reading out and leave nothing to choose.
    return bytesOf({1, 31, 63}) + QByteArray(765, '\0');
}

QByteArray standardRiffHeader()
{
    // The sizes are little-endian and must agree with the 1024 bytes of colours that follow. The
    // data chunk holds 0x0404 = 1028 bytes: version, count and 256 entries of 4 bytes. The RIFF
    // size 0x0410 = 1040 is the whole file of 1048 bytes less the first 8.
    return bytesOf({'R', 'I', 'F', 'F', 0x10, 0x04, 0, 0, 'P', 'A', 'L', ' ',
                    'd', 'a', 't', 'a', 0x04, 0x04, 0, 0, 0,   3,   0,   1});
}

// The program's own file and a 256-entry RIFF palette at once: entry 0 is 10 20 30 40.
QByteArray riffHeaded()
{
    // 24 bytes of header and 1024 of colours fit both formats, which differ in byte order: the
    // program's own file stores blue first, RIFF red first. Three different values in entry 0 make
    // a swap visible.
    return standardRiffHeader() + bytesOf({10, 20, 30, 40}) + QByteArray(1020, '\0');
}

// Builds the expected text for a full palette: the given lines, then black up to 256 entries. The
// lines are passed without their line ends.
QByteArray jascOf(const QList<QByteArray>& firstLines)
{
    QByteArray text = "JASC-PAL\r\n0100\r\n256\r\n";
    for (const QByteArray& line : firstLines)
        text += line + "\r\n";
    for (qsizetype i = firstLines.size(); i < 256; ++i)
        text += "0 0 0\r\n";
    return text;
}

} // namespace

class PaletteCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The broken file stands in the middle, so the output also shows that the run goes on after
    // it. A file with two readings gets one block listing both, each with the option that selects
    // it.
    void infoShowsWhatEachFileIsRead()
    {
        CliFixture f;
        f.write("a.pal", kJasc);
        f.write("dark.act", darkTable());
        f.write("broken.gpl", "GIMP Palette\n1 2 300\n");
        const CliResult r = f.run({"palette", "info", "a.pal", "broken.gpl", "dark.act"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(r.errorLines[0].startsWith("broken.gpl: "));
        QVERIFY(r.errorLines[0].contains("line 2 holds a value above 255"));
        // At most eight colours are listed: all three of a.pal, the first eight of the 256 in
        // dark.act.
        QCOMPARE(QString::fromLocal8Bit(r.out),
                 QString("File: a.pal\n"
                         "Format: JASC-PAL text\n"
                         "Colours: 3\n"
                         "First colours: #ff0000 #008000 #010203\n"
                         "\n"
                         "File: dark.act\n"
                         "Format: 8-bit colour table of 768 bytes (Adobe or raw) (--eight-bit)\n"
                         "Colours: 256\n"
                         "First colours: #011f3f #000000 #000000 #000000 #000000 #000000 "
                         "#000000 #000000\n"
                         "Format: 6-bit VGA colour table of 768 bytes (--six-bit)\n"
                         "Colours: 256\n"
                         "First colours: #047dff #000000 #000000 #000000 #000000 #000000 "
                         "#000000 #000000\n"));
    }

    void convertWritesTheReadingChosen_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("written");

        // The table has a fixed size, so the three colours, 9 bytes, are filled up with 759 zeros
        // to 768.
        const QByteArray act = bytesOf({255, 0, 0, 0, 128, 0, 1, 2, 3}) + QByteArray(759, '\0');
        QTest::newRow("JASC to Adobe table") << kJasc << QStringList{"--to", "act"} << act;
        // The four extra bytes of an Adobe table are big-endian: a count of 3, then 0xFFFF for no
        // transparent colour. The JASC text still lists 256 entries, the unused ones black.
        QByteArray counted = act + bytesOf({0, 3, 0xFF, 0xFF});
        QTest::newRow("772-byte table to JASC")
            << counted << QStringList{"--to", "jasc"} << jascOf({"255 0 0", "0 128 0", "1 2 3"});
        // The name Fire is kept, the unnamed entry becomes "Index 1", and the palette takes the
        // name of the output file instead of Theirs.
        QTest::newRow("GIMP text to GIMP text keeps the colour names, named after the output")
            << QByteArray("GIMP Palette\nName: Theirs\n#\n255 0 0 Fire\n0 128 0\n")
            << QStringList{"--to", "gpl"}
            << QByteArray("GIMP Palette\nName: out\nColumns: 16\n#\n255   0   0\tFire\n"
                          "  0 128   0\tIndex 1\n") +
                   [] {
                       // Entries 2 to 255 are missing from the source and are expected as black,
                       // each named after its index.
                       QByteArray rest;
                       for (int i = 2; i < 256; ++i)
                           rest += "  0   0   0\tIndex " + QByteArray::number(i) + '\n';
                       return rest;
                   }();
        // Values of 0 to 63 are stretched over 0 to 255, so 1, 31 and 63 become 4, 125 and 255.
        // Multiplying by 4 alone would give 124 and 252 and never reach full brightness. The next
        // row takes the same bytes unchanged.
        QTest::newRow("6-bit table to JASC")
            << darkTable() << QStringList{"--to", "jasc", "--six-bit"} << jascOf({"4 125 255"});
        QTest::newRow("8-bit table to JASC")
            << darkTable() << QStringList{"--to", "jasc", "--eight-bit"} << jascOf({"1 31 63"});
        // Read blue first, 10 20 30 is red 30, green 20, blue 10, and RIFF stores it red first as
        // 30 20 10. The fourth byte, 40, stays in place.
        QTest::newRow("own file, blue first, to RIFF")
            << riffHeaded() << QStringList{"--to", "riff", "--blue-first"}
            << standardRiffHeader() + bytesOf({30, 20, 10, 40}) + QByteArray(1020, '\0');
        // The same swap the other way round: red 10 is written last of the three because the own
        // format puts blue first.
        QTest::newRow("RIFF, red first, to the own file")
            << riffHeaded() << QStringList{"--to", "pal", "--red-first"}
            << standardRiffHeader() + bytesOf({30, 20, 10, 40}) + QByteArray(1020, '\0');
        // The header is plain text and not RIFF, so there is one reading and no byte order to
        // choose. Its 24 bytes must come back as they were, not replaced by a standard header.
        QTest::newRow("own file to itself keeps its header")
            << QByteArray("a header of 24 bytes....") + QByteArray(1024, 'c')
            << QStringList{"--to", "pal"}
            << QByteArray("a header of 24 bytes....") + QByteArray(1024, 'c');
    }
    void convertWritesTheReadingChosen()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, written);
        CliFixture f;
        f.write("in.pal", source);
        // The output name has no extension, so --to alone decides the format.
        const CliResult r =
            f.run(QStringList{"palette", "convert", "in.pal", "-o", "out"} + options);
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readFile(f.path("out")), written);
        QVERIFY(r.out.startsWith("in.pal ("));
    }

    void convertRefusesWhatItCannotTellOrRead_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("6 or 8 bits not chosen")
            << darkTable() << QStringList{} << QStringList{"--eight-bit", "--six-bit", "choose"};
        // --eight-bit settles the bits of a raw table but says nothing about byte order, so the
        // tool still has to ask and names the two options that would decide.
        QTest::newRow("byte order not chosen")
            << riffHeaded() << QStringList{"--eight-bit"}
            << QStringList{"--blue-first", "--red-first", "choose"};
        // An option that contradicts the file is refused, even though this file could be read
        // without it.
        QTest::newRow("option the file does not fit")
            << kJasc << QStringList{"--six-bit"}
            << QStringList{"--six-bit does not fit", "JASC-PAL text"};
        QTest::newRow("not a palette") << QByteArray(100, 'x') << QStringList{}
                                       << QStringList{"cannot be read", "768 or 772 bytes"};
    }
    void convertRefusesWhatItCannotTellOrRead()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, options);
        QFETCH(QStringList, phrases);
        CliFixture f;
        f.write("in.pal", source);
        // A file already stands at the output path, so the last check can show that a refusal
        // neither empties nor replaces it.
        f.write("out", "earlier file");
        const CliResult r = f.run(
            QStringList{"palette", "convert", "in.pal", "-o", "out", "--to", "gpl"} + options);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(r.errorLines[0].startsWith("in.pal: "));
        // The phrases are looked for one by one, which leaves the rest of the wording free to
        // change; on failure the whole line is printed.
        for (const QString& phrase : phrases)
            QVERIFY2(r.errorLines[0].contains(phrase), qPrintable(r.errorLines[0]));
        QCOMPARE(readFile(f.path("out")), QByteArray("earlier file"));
    }

    // The source is good and only the output's folder is missing: convert does not create it, and
    // the line that a successful run prints on stdout must not appear.
    void aFailedWriteIsReported()
    {
        CliFixture f;
        f.write("in.pal", kJasc);
        const CliResult r =
            f.run({"palette", "convert", "in.pal", "-o", "missing/out.gpl", "--to", "gpl"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(r.errorLines[0].contains("missing/out.gpl could not be written"));
        QVERIFY(r.out.isEmpty());
    }

    void usageErrorsExitWith2AndWriteNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("palette alone") << QStringList{"palette"};
        QTest::newRow("unknown palette command") << QStringList{"palette", "squash", "in.pal"};
        QTest::newRow("info without files") << QStringList{"palette", "info"};
        QTest::newRow("convert without -o")
            << QStringList{"palette", "convert", "in.pal", "--to", "gpl"};
        QTest::newRow("convert without --to")
            << QStringList{"palette", "convert", "in.pal", "-o", "out"};
        QTest::newRow("unknown --to")
            << QStringList{"palette", "convert", "in.pal", "-o", "out", "--to", "bmp"};
        QTest::newRow("two files")
            << QStringList{"palette", "convert", "in.pal", "in.pal", "-o", "out", "--to", "gpl"};
        // Two options that exclude each other are wrong for any file, so this is a usage error
        // with exit code 2. A single option that does not fit the file's content gives 1 instead.
        QTest::newRow("six and eight bits") << QStringList{
            "palette", "convert", "in.pal", "-o", "out", "--to", "gpl", "--six-bit", "--eight-bit"};
        QTest::newRow("both byte orders")
            << QStringList{"palette", "convert", "in.pal",      "-o",          "out",
                           "--to",    "gpl",     "--red-first", "--blue-first"};
    }
    void usageErrorsExitWith2AndWriteNothing()
    {
        QFETCH(QStringList, arguments);
        CliFixture f;
        // The input is a valid palette, so a failure can only come from the arguments. No output
        // file is made beforehand, and its absence afterwards shows that nothing was written.
        f.write("in.pal", kJasc);
        const CliResult r = f.run(arguments);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFile::exists(f.path("out")));
    }
};

QTEST_GUILESS_MAIN(PaletteCommandTest)
#include "palette_test.moc"
