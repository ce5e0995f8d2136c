// Palette files: reading, writing, and what happens to a file that is not there or short.

#include "engine/palette_file.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"

#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// QtTest runs each private slot as a test. A slot whose name ends in _data only fills a table, and
// the slot of the same name then runs once per row. The tests that touch files each build their
// own EngineFixture, so state and recorded host calls do not carry over from one to the next.
class PaletteFileTest : public QObject {
    Q_OBJECT

private slots:
    void entriesAreStoredBlueFirst()
    {
        EngineFixture f;
        QByteArray file = paletteFileBytes();
        // The entries start at offset 24, right after the header. The four bytes are blue, green,
        // red and flags, so 10, 20, 30, 40 must come back as red 30, green 20, blue 10, flags 40.
        file.replace(24, 4, bytesOf({10, 20, 30, 40}));
        writeFile(f.path("a.pal"), file);
        f.s().PalettePath = f.path("a.pal");

        QVERIFY(LoadPalette(f.s(), f.host));
        QCOMPARE(f.s().PaletteTable[0], (PaletteEntry{30, 20, 10, 40}));
        // Entry 255 fills bytes 1044 to 1047, the last of the file, so this shows that the whole
        // table is read.
        QCOMPARE(f.s().PaletteTable[255], (PaletteEntry{255, 0, 127, 0}));
        QCOMPARE(f.s().PaletteHeader, QByteArray(24, 'H'));
    }

    void loadThenSaveReproducesTheFirst1048Bytes()
    {
        EngineFixture f;
        // The header text is exactly 24 bytes, and 24 + 256 x 4 = 1048. Everything after that
        // offset must be ignored on loading and missing from the saved copy.
        const QByteArray original = paletteFileBytes(QByteArray("RIFF-any-header-24-bytes"), 7) +
                                    QByteArray("trailing bytes are ignored");
        writeFile(f.path("long.pal"), original);
        // If saving wrote over the start without shortening the file, bytes of 'o' would remain
        // after offset 1048 and the comparison would fail.
        writeFile(f.path("out.pal"), QByteArray(5000, 'o')); // a longer file to replace
        f.s().PalettePath = f.path("long.pal");
        QVERIFY(LoadPalette(f.s(), f.host));

        // Loading and saving both take their file from PalettePath, so it has to be pointed at the
        // new file between the two calls.
        f.s().PalettePath = f.path("out.pal");
        QVERIFY(SavePalette(f.s(), f.host));
        QCOMPARE(readFile(f.path("out.pal")), original.first(1048));
        QVERIFY(f.host.messages.isEmpty());
    }

    void savingWithNoPaletteReadWritesAStandardHeader()
    {
        EngineFixture f;
        // Only the table is set. No header has been read, so the save has to supply one itself.
        f.s().PaletteTable = gradientPalette(3);
        f.s().PalettePath = f.path("fresh.pal");
        QVERIFY(SavePalette(f.s(), f.host));

        const QByteArray written = readFile(f.path("fresh.pal"));
        QCOMPARE(written.size(), 1048);
        // The sizes are little-endian: 0x0410 is 1040, the file size less 8, and 0x0404 is 1028,
        // four bytes of version and count plus 1024 bytes of entries. The last four bytes are
        // version 0x0300 and count 256.
        QCOMPARE(written.first(24),
                 bytesOf({'R', 'I', 'F', 'F', 0x10, 0x04, 0, 0, 'P', 'A', 'L', ' ',
                          'd', 'a', 't', 'a', 0x04, 0x04, 0, 0, 0,   3,   0,   1}));
        // A new State proves that the colours come from the file and not from the table still in
        // memory.
        State fresh;
        fresh.PalettePath = f.path("fresh.pal");
        QVERIFY(LoadPalette(fresh, f.host));
        QCOMPARE(fresh.PaletteTable, gradientPalette(3));
    }

    // A palette named on purpose is read, whether its name makes it hidden or not.
    void aPaletteIsReadWhateverItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ordinary") << "a.pal";
        QTest::newRow("hidden") << ".hidden.pal";
        QTest::newRow("in a hidden folder") << ".palettes/a.pal";
    }
    void aPaletteIsReadWhateverItsName()
    {
        QFETCH(QString, name);
        EngineFixture f;
        QDir().mkpath(QFileInfo(f.path(name)).path());
        writeFile(f.path(name), paletteFileBytes(QByteArray(24, 'H'), 4));
        f.s().PalettePath = f.path(name);
        QVERIFY(LoadPalette(f.s(), f.host));
        QCOMPARE(f.s().PaletteTable, gradientPalette(4));
        QVERIFY(f.host.messages.isEmpty());
    }

    void paletteWindowIsRefreshedOnlyWhenShown_data()
    {
        QTest::addColumn<bool>("showPal");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void paletteWindowIsRefreshedOnlyWhenShown()
    {
        QFETCH(bool, showPal);
        EngineFixture f;
        writeFile(f.path("a.pal"), paletteFileBytes());
        f.s().PalettePath = f.path("a.pal");
        f.s().ShowPal = showPal;
        QVERIFY(LoadPalette(f.s(), f.host));
        QCOMPARE(f.host.calls.contains("updatePaletteWindow"), showPal);
    }

    void unusableFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "none.pal" << QByteArray()
                                 << "The palette file does not exist.";
        QTest::newRow("a folder") << "dir.pal" << QByteArray()
                                  << "The palette file does not exist.";
        // Besides a very short file, the next row stops one byte before the required 1048, which
        // pins the limit exactly.
        QTest::newRow("10 bytes") << "short.pal" << QByteArray(10, 'x') << "fewer than 1048 bytes";
        QTest::newRow("1047 bytes")
            << "short.pal" << paletteFileBytes().first(1047) << "fewer than 1048 bytes";
    }
    void unusableFilesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        EngineFixture f;
        // Rows with empty contents write nothing, so "missing" really has no file, while "a
        // folder" gets a directory in the place of one.
        if (name == "dir.pal")
            QDir().mkpath(f.path(name));
        else if (!contents.isEmpty())
            writeFile(f.path(name), contents);
        // Known values go in first, so that a load which fails after changing part of the state is
        // noticed.
        f.s().PaletteTable = gradientPalette(9);
        f.s().PaletteHeader = "previous header 24 bytes";
        f.s().PalettePath = f.path(name);
        // With the window shown, a missing refresh at the end can only come from the failed load.
        f.s().ShowPal = true;

        QVERIFY(!LoadPalette(f.s(), f.host));
        QCOMPARE(f.host.messages.size(), 1);
        QVERIFY2(f.host.messages[0].text.contains(message), qPrintable(f.host.messages[0].text));
        QCOMPARE(f.host.messages[0].title, QString()); // the program's title
        QCOMPARE(f.host.messages[0].icon, MessageIcon::None);
        QCOMPARE(f.s().PaletteTable, gradientPalette(9));
        QCOMPARE(f.s().PaletteHeader, QByteArray("previous header 24 bytes"));
        QCOMPARE(f.s().PalettePath, f.path(name));
        QVERIFY(!f.host.calls.contains("updatePaletteWindow"));
    }

    void paletteExtensionIsAddedUnlessExactlyThere_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "/p/blue"
                                      << "/p/blue.pal";
        QTest::newRow("extension") << "/p/blue.pal"
                                   << "/p/blue.pal";
        // The comparison is case sensitive, so ".PAL" does not count and a second extension is
        // appended.
        QTest::newRow("other letter case") << "/p/blue.PAL"
                                           << "/p/blue.PAL.pal";
        QTest::newRow("other extension") << "/p/blue.bmp"
                                         << "/p/blue.bmp.pal";
        // A path of two characters is shorter than ".pal" itself, so the check must not assume
        // that four characters are there.
        QTest::newRow("shorter than the extension") << "al"
                                                    << "al.pal";
    }
    void paletteExtensionIsAddedUnlessExactlyThere()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(withPaletteExtension(path), expected);
    }

    void aFailedSaveIsReportedWithThePath()
    {
        EngineFixture f;
        // The folders are never made, so the file cannot be created. The message must name the
        // path and, unlike the load failures above, carries a title of its own.
        f.s().PalettePath = f.path("no/such/folder/x.pal");
        QVERIFY(!SavePalette(f.s(), f.host));
        QCOMPARE(f.host.messages.size(), 1);
        QVERIFY(f.host.messages[0].text.contains(f.s().PalettePath));
        QCOMPARE(f.host.messages[0].title, QString("Warning!"));
    }
};

// The guiless main creates no GUI application, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(PaletteFileTest)
#include "palette_file_test.moc"
