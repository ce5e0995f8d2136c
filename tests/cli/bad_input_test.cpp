// brantel-cli given damaged files, things that are not files, odd names and links: each
// bad file is reported on a line of its own, nothing is written for it, and the good
// files given with it are still done.

#include "cli_fixture.h"
#include "engine/palette_file.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

using namespace brantel;
using namespace brantel::testing;

namespace {

// The first 24 bytes are a header of plain 'P's, and the colour entries follow. Tests compare
// colours with mid(24), so the header never takes part in those checks.
const QByteArray kPalette = paletteFileBytes(QByteArray(24, 'P'), 1);
// A picture of 2 by 2 pixels asking for palette 7. That number ties it to the files named 7.pal in
// the palette folders below and to the index in oneList().
const QByteArray kPicture = vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 7);

// The length is padded to four digits, so cutName(7) is "in/cut-0007.bmp". Each length gets its
// own name, which keeps one cut file from clashing with another over the output name.
QString cutName(int length)
{
    return QStringLiteral("in/cut-%1.bmp").arg(length, 4, 10, QLatin1Char('0'));
}

// The link holds the target's path as text, so the target need not exist yet. The loop tests
// depend on this, as one link of a loop is made before the other.
bool makeLink(const QString& target, const QString& link)
{
    return QFile::link(target, link);
}

// A palette list of one palette, index 7.
QByteArray oneList()
{
    // 52 zero bytes stand before the colours. With the 1024 bytes of colours and the 8 of the tail
    // the list is 52 + 1024 + 8 = 1084 bytes long, and the cut lengths in
    // aTruncatedPaletteListWritesNothing_data() are worked out from these offsets.
    QByteArray list(52, '\0');
    // The number of palettes, little-endian at offset 4 whatever the byte order of the machine.
    qToLittleEndian(std::uint32_t(1), list.data() + 4);
    // Only the colours go in. The list has no place for the 24-byte header of a palette file, so
    // an extracted palette gets a header made anew.
    list.append(kPalette.mid(24));
    char tail[8] = {};
    // The index lands at offset 1076, straight after the colours, and the last four bytes stay
    // zero. Extracting this palette gives 7.pal.
    qToLittleEndian(std::int32_t(7), tail);
    return list.append(tail, 8);
}

} // namespace

// Each test makes its own CliFixture, so no test sees the files of another. Qt Test pairs a slot
// with the one of the same name ending in _data and runs it once for each row; QFETCH finds a
// column by its name, so the names in both must agree.
class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    // From the empty file to one byte short, of a game picture and of a Windows bitmap.
    void everyTruncationOfAPictureIsRefused_data()
    {
        QTest::addColumn<QByteArray>("whole");
        QTest::newRow("game picture") << kPicture;
        // Rows of a Windows bitmap are padded to a multiple of 4 bytes, so the two pixels 1, 2 are
        // stored as 1, 2, 0, 0.
        QTest::newRow("Windows bitmap")
            << windowsBitmapFile({.width = 2, .height = 2}, bytesOf({1, 2, 0, 0, 3, 4, 0, 0}));
    }
    void everyTruncationOfAPictureIsRefused()
    {
        QFETCH(QByteArray, whole);
        CliFixture f;
        f.write("p.pal", kPalette);
        f.write("in/good.bmp", kPicture);
        f.folder("out");
        // Without --allow-windows-bitmaps a Windows bitmap is refused for its kind, with a message
        // that also starts with "This file ". The option makes sure that the cut is what gets it
        // refused. The good picture comes first and adds no error line, so error line n belongs to
        // the cut of n bytes.
        QStringList arguments{
            "convert", "-o", "out", "--palette", "p.pal", "--allow-windows-bitmaps", "in/good.bmp"};
        // The loop stops before the full size, since the whole file is valid and would be
        // converted.
        for (int length = 0; length < whole.size(); ++length) {
            f.write(cutName(length), whole.first(length));
            arguments.append(cutName(length));
        }

        const CliResult r = f.run(arguments);
        // One refused file is enough for exit code 1, even though good.bmp is written.
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), whole.size());
        for (int length = 0; length < whole.size(); ++length)
            QVERIFY2(r.errorLines[length].startsWith(cutName(length) + ": This file "),
                     qPrintable(r.errorLines[length]));
        QCOMPARE(allEntries(f.path("out")), QStringList{"good.bmp"});
    }

    // Each picture has its own palette, cut one byte shorter than the one before.
    void everyTruncationOfAPaletteConvertsNothing()
    {
        CliFixture f;
        f.folder("out");
        QStringList arguments{"convert", "-o", "out", "--palette-dir", "pals", "in/good.bmp"};
        // Index 2000 lies beyond the numbers given to the cut palettes, which run from 1 to the
        // size of kPalette, so the good picture cannot pick up a cut one.
        f.write("in/good.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 2000));
        f.write("pals/2000.pal", kPalette);
        for (int length = 0; length < kPalette.size(); ++length) {
            // Palette n holds n - 1 bytes: 1.pal is empty, 2.pal has one byte, and the last lacks
            // just its final byte. The picture written next asks for that same number, so each cut
            // palette is loaded for exactly one picture.
            f.write(QStringLiteral("pals/%1.pal").arg(length + 1), kPalette.first(length));
            f.write(cutName(length), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), length + 1));
            arguments.append(cutName(length));
        }

        const CliResult r = f.run(arguments);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), kPalette.size());
        for (int length = 0; length < kPalette.size(); ++length) {
            const QString palette = QStringLiteral("pals/%1.pal").arg(length + 1);
            // The picture is named first and its palette in brackets, because with --palette-dir
            // the command line alone does not tell which palette a picture used.
            QVERIFY2(r.errorLines[length].startsWith(cutName(length) + " (palette " + palette +
                                                     "): The palette file " + palette),
                     qPrintable(r.errorLines[length]));
        }
        QCOMPARE(allEntries(f.path("out")), QStringList{"good.bmp"});
    }

    // Cut at every field boundary of the layout, and one byte either side.
    void aTruncatedPaletteListWritesNothing_data()
    {
        QTest::addColumn<int>("length");
        // Offsets in oneList(): the count starts at 4 and ends at 8, the colours run from 52 to
        // 1076, the index ends at 1080 and the list at 1084.
        for (const int boundary : {0, 4, 8, 52, 52 + 1024, 52 + 1028, 52 + 1032}) {
            for (const int length : {boundary - 1, boundary, boundary + 1}) {
                // Drops -1, which is no length, and 1084 and 1085, which are not cuts. Boundary 0
                // thus gives the rows 0 and 1, and boundary 1084 gives only 1083.
                if (length >= 0 && length < oneList().size())
                    QTest::addRow("%d bytes", length) << length;
            }
        }
    }
    void aTruncatedPaletteListWritesNothing()
    {
        QFETCH(int, length);
        CliFixture f;
        f.write("cut.vpl", oneList().first(length));
        f.folder("out");
        const CliResult r = f.run({"extract", "cut.vpl", "-o", "out"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY2(r.errorLines[0].startsWith("cut.vpl: The palette list file cut.vpl "),
                 qPrintable(r.errorLines[0]));
        QVERIFY(QDir(f.path("out")).isEmpty());
    }

    void whatIsNotAReadableFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("no read permission") << "unreadable";
        QTest::newRow("a link to itself") << "loop";
        QTest::newRow("a declaration past the end") << "oversized";
    }
    void whatIsNotAReadableFileIsRefused()
    {
        // The kind is a word rather than file contents, because a folder, a pipe or a link has to
        // be made on disk inside the test.
        QFETCH(QString, kind);
        CliFixture f;
        f.write("p.pal", kPalette);
        // Writing good.bmp also makes the folder "in", which the pipe and the link need to be
        // there already.
        f.write("in/good.bmp", kPicture);
        f.folder("out");
        f.write("list.vpl", oneList());
        // The full path is for the test's own calls. The tool is given the relative "in/bad.bmp",
        // and its messages are expected to repeat that spelling.
        const QString bad = f.path("in/bad.bmp");
        // Opening a pipe that nobody writes to waits for a writer. A tool that did so would hang
        // until the fixture gives up after 60 seconds, and the exit code would then be -1 instead
        // of 1.
        if (kind == "folder")
            QVERIFY(QDir().mkpath(bad));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        else if (kind == "loop")
            QVERIFY(makeLink(bad, bad));
        else if (kind == "oversized")
            f.write("in/bad.bmp", vantorFileDeclaring(32767, 32767, 2'000'000'000, {}));
        else
            f.write("in/bad.bmp", kPicture);
        // The permission goes only after the valid picture has been written, so that nothing but
        // the missing right to read can be the cause of the refusal. The fixture takes from the
        // tool the privileges that would let root read it anyway.
        if (kind == "unreadable")
            QVERIFY(QFile::setPermissions(bad, QFileDevice::WriteOwner));

        // The bad file comes before the good one, so good.bmp in the output shows that the run
        // went on after the failure.
        const CliResult pictures =
            f.run({"convert", "-o", "out", "--palette", "p.pal", "in/bad.bmp", "in/good.bmp"});
        QCOMPARE(pictures.exitCode, 1);
        QCOMPARE(pictures.errorLines.size(), 1);
        QVERIFY2(pictures.errorLines[0].startsWith("in/bad.bmp: "),
                 qPrintable(pictures.errorLines[0]));
        QCOMPARE(allEntries(f.path("out")), QStringList{"good.bmp"});

        // The same thing as the palette and as the palette list.
        const CliResult palette =
            f.run({"convert", "-o", "out", "--palette", "in/bad.bmp", "in/good.bmp"});
        QCOMPARE(palette.exitCode, 1);
        QCOMPARE(palette.errorLines.size(), 1);
        // good.bmp is still in "out" from the first run, so the check of the folder at the end
        // means that neither later run added anything.
        const CliResult list = f.run({"extract", "in/bad.bmp", "-o", "out"});
        QCOMPARE(list.exitCode, 1);
        QCOMPARE(list.errorLines.size(), 1);
        QVERIFY2(list.errorLines[0].startsWith("in/bad.bmp: The palette list file in/bad.bmp "),
                 qPrintable(list.errorLines[0]));
        QCOMPARE(allEntries(f.path("out")), QStringList{"good.bmp"});
    }

    void oddNamesAreUsedAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << "a  picture .bmp";
        QTest::newRow("quotes") << "it's \"quoted\".bmp";
        // This one matters most for the list file, which is passed without a folder in front:
        // "-o.bmp.vpl" would read as the option -o if "--" did not end the options.
        QTest::newRow("leading dash") << "-o.bmp";
        QTest::newRow("non-ASCII letters") << "Ærøskøbing ünd 東京.bmp";
        // QProcess hands over the arguments without a shell, so these characters reach the tool
        // unchanged. Only the tool itself could expand them.
        QTest::newRow("shell characters") << "$(touch x) `y` ;|&.bmp";
    }
    void oddNamesAreUsedAsTheyAre()
    {
        QFETCH(QString, name);
        CliFixture f;
        f.write("in/" + name, kPicture);
        f.write("pals " + name + "/7.pal", kPalette);
        f.write(name + ".vpl", oneList());
        f.folder("out " + name);
        f.folder("lists " + name);

        const CliResult converted = f.run(
            {"convert", "-o", "out " + name, "--palette-dir", "pals " + name, "--", "in/" + name});
        QCOMPARE(converted.errorLines, QStringList());
        QCOMPARE(converted.exitCode, 0);
        QCOMPARE(allEntries(f.path("out " + name)), QStringList{name});
        // The list's folder is its file name without the last suffix: "-o.bmp.vpl" goes to
        // "-o.bmp". The inner ".bmp" has to stay.
        const CliResult extracted =
            f.run({"extract", "-o", "lists " + name, "--add-list-name", "--", name + ".vpl"});
        QCOMPARE(extracted.errorLines, QStringList());
        QCOMPARE(readFile(f.path("lists " + name + "/" + name + "/7.pal")),
                 paletteHeaderForWriting({}) + kPalette.mid(24));
        QCOMPARE(allEntries(f.path("in")), QStringList{name}); // nothing else was made
    }

    // A palette or a palette list whose name makes it hidden is there all the same: named
    // on purpose, it is read.
    void hiddenFilesNamedOnPurposeAreRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("written");
        // An empty "written" marks a command that only prints, and the test then checks standard
        // output instead of a file.
        QTest::newRow("convert --palette")
            << QStringList{"convert", "-o", "out", "--palette", ".p.pal", "in/a.bmp"}
            << "out/a.bmp";
        QTest::newRow("extract") << QStringList{"extract", "-o", "out", ".list.vpl"} << "out/7.pal";
        // The list is the visible one here, so only the palette is hidden and a failure points to
        // the reading of --palette.
        QTest::newRow("extract --palette")
            << QStringList{"extract", "-o", "out", "--palette", ".p.pal", "list.vpl"}
            << "out/7.pal";
        QTest::newRow("palette convert")
            << QStringList{"palette", "convert", ".p.pal", "-o", "out/p.gpl", "--to", "gpl"}
            << "out/p.gpl";
        QTest::newRow("palette info") << QStringList{"palette", "info", ".p.pal"} << QString();
    }
    void hiddenFilesNamedOnPurposeAreRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, written);
        CliFixture f;
        f.write("in/a.bmp", kPicture);
        f.write(".p.pal", kPalette);
        f.write(".list.vpl", oneList());
        f.write("list.vpl", oneList());
        f.folder("out");

        const CliResult r = f.run(arguments);

        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        // The size of a missing file is 0, so this check covers both that the file exists and that
        // it has contents.
        if (!written.isEmpty())
            QVERIFY(QFileInfo(f.path(written)).size() > 0);
        else
            QVERIFY(r.out.startsWith("File: .p.pal\n"));
    }

    // A name cannot break the line it is shown on, nor overwrite it, nor command the
    // terminal: its control characters are shown as escapes, on stderr and in the facts.
    void controlCharactersInNamesAreShownEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("carriage return") << "ok\rEVIL"
                                         << "ok\\rEVIL";
        QTest::newRow("line break") << "one\ntwo"
                                    << "one\\ntwo";
        QTest::newRow("escape code") << "red\x1b[31m"
                                     << "red\\e[31m";
        // The character is put in as a QChar because in "\x9b2J" the 2 would be read as one more
        // hexadecimal digit of the escape.
        QTest::newRow("C1 control introducer") << QString("a") + QChar(0x9b) + "2J"
                                               << "a\\x9b2J";
        QTest::newRow("right-to-left override") << QString("gnp") + QChar(0x202e) + "txt"
                                                << "gnp\\u202etxt";
        // A backslash is doubled so that a name holding a real backslash and an r is shown
        // differently from one holding a carriage return, which is shown as \r.
        QTest::newRow("a backslash itself") << "back\\rslash"
                                            << "back\\\\rslash";
    }
    void controlCharactersInNamesAreShownEscaped()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        CliFixture f;
        f.write("in/" + name + ".bmp", kPicture);
        f.write("in/bad" + name + ".bmp", "not a picture");
        f.write(name + ".pal", kPalette);
        f.folder("out");

        const CliResult converted = f.run({"convert", "-o", "out", "--palette", name + ".pal", "--",
                                           "in/bad" + name + ".bmp", "in/" + name + ".bmp"});
        // The fixture splits stderr at line breaks, so a raw line break in the name would give
        // more than this one entry. The message is compared whole; a change of its wording in the
        // tool has to be made here too.
        QCOMPARE(converted.errorLines,
                 QStringList{"in/bad" + shown + ".bmp: This file is not a valid bitmap file."});
        // Only the display is escaped: the written file keeps the raw characters in its name.
        QCOMPARE(allEntries(f.path("out")), QStringList{name + ".bmp"});

        const CliResult facts = f.run({"info", "--", "in/" + name + ".bmp"});
        QVERIFY2(QString::fromLocal8Bit(facts.out).startsWith("File Name: " + shown + ".bmp\n"),
                 facts.out.constData());
        const CliResult palette = f.run({"palette", "info", "--", name + ".pal"});
        QVERIFY2(QString::fromLocal8Bit(palette.out).startsWith("File: " + shown + ".pal\n"),
                 palette.out.constData());
        // A path that cannot be opened is escaped as well, although there is no file behind it.
        const CliResult missing = f.run({"info", "--", "in/no" + name + ".bmp"});
        QCOMPARE(missing.errorLines,
                 QStringList{"in/no" + shown +
                             ".bmp: The file you seleted to be opened does not exist."});
    }

    // Files and folders reached through links are read and written where the links lead.
    void pathsThroughLinksAreFollowed()
    {
        CliFixture f;
        f.write("real/pictures/pic.bmp", kPicture);
        f.write("real/palettes/7.pal", kPalette);
        f.folder("real/out");
        QVERIFY(makeLink(f.path("real/pictures"), f.path("in")));
        // This link lies inside real/pictures, so the tool reaches it as in/link.bmp through two
        // links, the folder's and its own.
        QVERIFY(makeLink(f.path("real/pictures/pic.bmp"), f.path("real/pictures/link.bmp")));
        QVERIFY(makeLink(f.path("real/palettes"), f.path("pals")));
        QVERIFY(makeLink(f.path("real/out"), f.path("out")));

        const CliResult r =
            f.run({"convert", "-o", "out", "--palette-dir", "pals", "in/pic.bmp", "in/link.bmp"});
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        // The output is named after the link, not after the file it leads to, and the two names
        // count as two pictures though they share one file.
        QCOMPARE(allEntries(f.path("real/out")), (QStringList{"link.bmp", "pic.bmp"}));
        QCOMPARE(readFile(f.path("real/out/link.bmp")), readFile(f.path("real/out/pic.bmp")));
        // The colour table of a written bitmap starts at byte 54, after its two headers of 14 and
        // 40 bytes, and holds 256 entries of 4 bytes.
        QCOMPARE(readFile(f.path("real/out/pic.bmp")).mid(54, 1024), kPalette.mid(24));
        QVERIFY(QFileInfo(f.path("out")).isSymLink()); // the link itself is left as it was
    }

    // Links planted in the system temporary folder under the names of the desktop program's
    // temporary files lead nowhere: the tool writes no temporary file.
    void plantedLinksInTheTemporaryFolderAreNotFollowed()
    {
        CliFixture f;
        f.write("victim", "must stay");
        // The fixture sets TMPDIR to this "tmp" folder, so the links lie where the tool would put
        // a temporary file. A write through one of them would change "victim".
        for (const char* name : {"temp.bmp", "bmp.pal", "temp.pal"})
            QVERIFY(makeLink(f.path("victim"), f.path("tmp/") + name));
        // In the desktop program a Windows bitmap keeps its colours in the temporary palette.
        f.write("in/w.bmp", windowsBitmapFile({}, bytesOf({1, 2, 3, 4, 5, 6, 7, 8})));
        f.folder("out");

        // The palette folder is the empty output folder, so no palette can be found there. The run
        // succeeds because a Windows bitmap keeps its own colours.
        const CliResult converted = f.run({"convert", "-o", "out", "--palette-dir", "out",
                                           "--allow-windows-bitmaps", "in/w.bmp"});
        QCOMPARE(converted.errorLines, QStringList());
        QCOMPARE(converted.exitCode, 0);
        QCOMPARE(readFile(f.path("victim")), QByteArray("must stay"));
        QCOMPARE(allEntries(f.path("tmp")), (QStringList{"bmp.pal", "temp.bmp", "temp.pal"}));
        // The list of names would be the same if a link had been replaced by a plain file, so each
        // one is also checked to be a link still.
        for (const QString name : {"bmp.pal", "temp.bmp", "temp.pal"})
            QVERIFY(QFileInfo(f.path("tmp/" + name)).isSymLink());
    }

    // Two sub-folders linked to each other and one linked to its own parent: the search
    // ends, and a palette reached twice is still the one palette.
    void linkLoopsAmongPaletteFoldersEnd()
    {
        CliFixture f;
        f.write("pals/7.pal", kPalette);
        // The link "a" leads to "b" before "b" exists, and the next line closes the loop. Neither
        // ever leads to a real folder.
        QVERIFY(makeLink(f.path("pals/b"), f.path("pals/a")));
        QVERIFY(makeLink(f.path("pals/a"), f.path("pals/b")));
        // Through this link the one palette has endless paths: pals/7.pal, pals/up/7.pal,
        // pals/up/up/7.pal and so on.
        QVERIFY(makeLink(f.path("pals"), f.path("pals/up")));
        f.write("in/pic.bmp", kPicture);
        f.folder("out");

        const CliResult r = f.run({"convert", "-o", "out", "--palette-dir", "pals",
                                   "--search-subfolders", "--on-several", "first", "in/pic.bmp"});
        QCOMPARE(r.errorLines, QStringList());
        // This is the check that catches a search without end: after the fixture's time limit the
        // error lines are empty as well, but the exit code is -1.
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readFile(f.path("out/pic.bmp")).mid(54, 1024), kPalette.mid(24));
    }
};

// The main function makes an application object without a GUI, so the tests need no display. The
// .moc file has to be included because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(BadInputTest)
#include "bad_input_test.moc"
