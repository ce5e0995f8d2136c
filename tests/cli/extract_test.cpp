// brantel-cli extract: every palette of a list written as the extraction window saves one.

#include "cli_fixture.h"
#include "engine/palette_file.h"
#include "support/file_size_limit.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Palettes with indices 12 and -1; entry 0 of the second ends in 255 (stored red first).
QByteArray demoList()
{
    QByteArray file(52, 'v');
    qToLittleEndian(std::uint32_t(2), file.data() + 4);
    for (const std::int32_t index : {12, -1}) {
        for (int i = 0; i < 256; ++i) {
            const bool redFirst = index == -1 && i == 0;
            // The mask keeps the fourth byte at 127 or below (i = 255 gives 127), so the marked
            // entry is the only one that ends in 255.
            file.append(bytesOf({10, 20, 30, redFirst ? 255 : i & 0x7F}));
        }
        char tail[8] = {};
        qToLittleEndian(index, tail);
        // The length is given because the tail holds zero bytes: index 12 is stored as 0C 00 00 00
        // and four more zeros, and an append without a length would stop at the first zero.
        file.append(tail, 8);
    }
    // The list now has a 52-byte header with the count at offset 4, then two entries of 1,024
    // colour bytes and an 8-byte tail: 52 + 2 x 1,032 = 2,116 bytes.
    return file;
}

// The header keeps its full length and only the count becomes 0, so the list is refused for
// holding no palettes and not for being too short.
QByteArray noPalettes()
{
    QByteArray file = demoList().first(52);
    qToLittleEndian(std::uint32_t(0), file.data() + 4);
    return file;
}

// The palette file the extraction window writes for that list entry.
QByteArray savedPalette(const QByteArray& header, std::int32_t index)
{
    // The marked entry, stored as 10, 20, 30, is expected with its first three bytes reversed; the
    // others are expected as stored.
    QByteArray file = header;
    for (int i = 0; i < 256; ++i)
        file.append(index == -1 && i == 0 ? bytesOf({30, 20, 10, 255})
                                          : bytesOf({10, 20, 30, i & 0x7F}));
    return file;
}

} // namespace

// Each test builds its files in a CliFixture of its own, runs the command there and compares exit
// code, error lines and files. Qt Test calls a slot once for each row added by the slot of the
// same name ending in _data.
class ExtractTest : public QObject {
    Q_OBJECT

private slots:
    void writesEveryPaletteNamedByItsIndex()
    {
        CliFixture f;
        f.write("lists/lush.vpl", demoList());
        f.folder("out");
        const CliResult r = f.run({"extract", "lists/lush.vpl", "-o", "out"});
        // A failed QCOMPARE ends the test, so comparing the error lines before the exit code lets
        // a failure show what the program said.
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        const QByteArray standard = paletteHeaderForWriting({});
        QCOMPARE(readFile(f.path("out/12.pal")), savedPalette(standard, 12));
        QCOMPARE(readFile(f.path("out/-1.pal")), savedPalette(standard, -1));
    }

    void addListNameWritesIntoAFolderNamedAfterTheList()
    {
        CliFixture f;
        f.write("lists/lush.vpl", demoList());
        f.write("header.pal", paletteFileBytes(QByteArray("a header of 24 bytes....")));
        f.folder("out");
        const CliResult r = f.run({"extract", "lists/lush.vpl", "-o", "out", "--add-list-name",
                                   "--palette", "header.pal"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QDir(f.path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"lush"});
        // With --palette the saved files begin with the header of that file instead of the
        // standard one.
        QCOMPARE(readFile(f.path("out/lush/12.pal")), savedPalette("a header of 24 bytes....", 12));
        // An existing folder of that name is used as it is.
        QCOMPARE(f.run({"extract", "lists/lush.vpl", "-o", "out", "--add-list-name"}).exitCode, 0);
        // The first run wrote this file with the header of header.pal. The second run has no
        // --palette, so finding the standard header proves that the file was replaced.
        QCOMPARE(readFile(f.path("out/lush/-1.pal")),
                 savedPalette(paletteHeaderForWriting({}), -1));
    }

    void aBrokenListWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("reason");
        // One byte less leaves 2,115 of the 2,116 bytes that a count of 2 needs.
        QTest::newRow("count past the end")
            << demoList().chopped(1) << "ends before all the palettes";
        QTest::newRow("header cut") << demoList().first(40) << "too short";
        QTest::newRow("no palettes") << noPalettes() << "holds no palettes";
        QTest::newRow("missing") << QByteArray() << "does not exist";
    }
    void aBrokenListWritesNothing()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, reason);
        CliFixture f;
        // A null array, as in the row "missing", means that no list is written at all; an empty
        // but non-null one would still be written as an empty file.
        if (!list.isNull())
            f.write("lush.vpl", list);
        f.folder("out");
        const CliResult r = f.run({"extract", "lush.vpl", "-o", "out", "--add-list-name"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(r.errorLines[0].startsWith("lush.vpl: The palette list file lush.vpl"));
        QVERIFY(r.errorLines[0].contains(reason));
        // This also covers the folder that --add-list-name asks for: it must not be made before
        // the list has proved readable.
        QVERIFY(QDir(f.path("out")).isEmpty());
    }

    // A full disk fails every palette, a folder where one goes only that one: each is
    // named, what was there stays as it was, and no temporary file is left.
    void aFailedWriteKeepsWhatWasThere_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QStringList>("failed");
        QTest::newRow("disk full") << true << QStringList{"out/12.pal", "out/-1.pal"};
        QTest::newRow("a folder in the way") << false << QStringList{"out/12.pal"};
    }
    void aFailedWriteKeepsWhatWasThere()
    {
        QFETCH(bool, diskFull);
        QFETCH(QStringList, failed);
        CliFixture f;
        f.write("lush.vpl", demoList());
        // The returned path is where the content "there before" is looked for after the run.
        const QString before = WriteFault{diskFull}.prepare(f.path("out/12.pal"));
        const QStringList arguments{"extract", "lush.vpl", "-o", "out"};
        // A palette file has 1,048 bytes.
        const CliResult r = diskFull ? f.run(arguments, {.bytes = 1000}) : f.run(arguments);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines.size(), failed.size());
        // The size compared above keeps errorLines[i] in range. The lines are expected in list
        // order, 12 before -1, and the text after the last colon is left open.
        for (qsizetype i = 0; i < failed.size(); ++i)
            QVERIFY2(r.errorLines[i].startsWith("lush.vpl: The file " + failed[i] +
                                                " could not be written: "),
                     qPrintable(r.errorLines[i]));
        QCOMPARE(readFile(before), QByteArray("there before"));
        if (!diskFull)
            QCOMPARE(readFile(f.path("out/-1.pal")), savedPalette(paletteHeaderForWriting({}), -1));
        // 12.pal is listed in both rows because it is what prepare put there, not a palette
        // written by the run.
        const QStringList written =
            diskFull ? QStringList{"12.pal"} : QStringList{"-1.pal", "12.pal"};
        QCOMPARE(allEntries(f.path("out")), written);
    }

    // As the extraction window's Save All: an index borne twice is written once, with the
    // later palette, and a write that fails does not stop the others.
    void aRepeatedIndexIsWrittenOnceWithItsLastPalette_data()
    {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::newRow("written") << false;
        QTest::newRow("a folder where it goes") << true;
    }
    void aRepeatedIndexIsWrittenOnceWithItsLastPalette()
    {
        QFETCH(bool, folderInTheWay);
        CliFixture f;
        // The second byte of a palette's first colour tells its place in the list, counted from 0:
        // index 5 is expected to show 1, and index 12 to show 2, its later palette, rather than 0.
        f.write("lush.vpl", paletteListFile(3, {12, 5, 12}));
        // A folder bearing the palette's own name makes the write of 12.pal fail while out itself
        // stays usable.
        QDir().mkpath(f.path(folderInTheWay ? "out/12.pal" : "out"));
        const CliResult r = f.run({"extract", "lush.vpl", "-o", "out"});
        QCOMPARE(r.exitCode, folderInTheWay ? 1 : 0);
        // One line, although the index occurs twice: the repeated palette is not tried a second
        // time.
        QCOMPARE(r.errorLines.size(), folderInTheWay ? 1 : 0);
        QCOMPARE(readFile(f.path("out/5.pal")).mid(24, 4), bytesOf({0, 1, 255, 0}));
        if (!folderInTheWay)
            QCOMPARE(readFile(f.path("out/12.pal")).mid(24, 4), bytesOf({0, 2, 255, 0}));
    }

    void aFileBearingTheListNameFailsEveryPalette()
    {
        CliFixture f;
        f.write("lush.vpl", demoList());
        f.write("out/lush", "a file, not a folder");
        const CliResult r = f.run({"extract", "lush.vpl", "-o", "out", "--add-list-name"});
        QCOMPARE(r.exitCode, 1);
        // One line for each of the palettes 12 and -1, though both fail for the same cause.
        QCOMPARE(r.errorLines.size(), 2);
        QVERIFY(r.errorLines[0].contains("out/lush/12.pal could not be written"));
        QCOMPARE(readFile(f.path("out/lush")), QByteArray("a file, not a folder"));
    }
};

QTEST_GUILESS_MAIN(ExtractTest)
#include "extract_test.moc"
