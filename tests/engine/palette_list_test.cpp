// Palette list files: the records they hold, the colour-byte rule, and lists that are
// cut short or declare more palettes than they hold.

#include "engine/palette_file.h"
#include "engine/palette_list.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"

#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

using Decoded = std::variant<QList<ListPalette>, PaletteListProblem>;

} // namespace

Q_DECLARE_METATYPE(Decoded)

class PaletteListTest : public QObject {
    Q_OBJECT

private slots:
    // The helper's first argument is the declared count and the braces give each record's index.
    // Index 12 comes twice and -1 is negative, so duplicates must both survive in order and the
    // index must be read as signed. The text after the last record must be ignored, since the
    // count decides where reading stops.
    void recordsAreReadInFileOrder()
    {
        const Decoded decoded = decodePaletteList(paletteListFile(3, {12, -1, 12}) + "trailing");
        const auto& palettes = std::get<QList<ListPalette>>(decoded);
        QCOMPARE(palettes.size(), 3);
        QCOMPARE(palettes[0].Index, 12);
        QCOMPARE(palettes[1].Index, -1);
        QCOMPARE(palettes[2].Index, 12);
        // Blue first, as in a palette file: bytes (10, 1, 245, 0) are red 245, blue 10.
        QCOMPARE(palettes[1].Entries[10], (PaletteEntry{245, 1, 10, 0}));
    }

    // The 254 row guards the edge: it must behave like 0, so red first depends on the fourth byte
    // being exactly 255, not merely high.
    void anEntryWhoseFourthByteIs255IsStoredRedFirst_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<PaletteEntry>("expected");
        // The list bytes of entry 10 of palette 0 are (10, 0, 245, flags).
        QTest::newRow("255: red first") << 255 << PaletteEntry{10, 0, 245, 255};
        QTest::newRow("254: blue first") << 254 << PaletteEntry{245, 0, 10, 254};
        QTest::newRow("0: blue first") << 0 << PaletteEntry{245, 0, 10, 0};
    }
    void anEntryWhoseFourthByteIs255IsStoredRedFirst()
    {
        QFETCH(int, flags);
        QFETCH(PaletteEntry, expected);
        // The callback supplies the fourth byte of entry i; returning 0 elsewhere confines the
        // case to entry 10.
        const Decoded decoded =
            decodePaletteList(paletteListFile(1, {5}, [&](int i) { return i == 10 ? flags : 0; }));
        QCOMPARE(std::get<QList<ListPalette>>(decoded).first().Entries[10], expected);
    }

    // A list is a 52-byte header, then 1,032 bytes a record: 256 entries of 4 bytes and 8 bytes
    // more. The two-record list is therefore 2,116 bytes long. Below 52 bytes the answer is
    // TooShort; from 52 on, a count that needs more bytes than follow is CountPastEnd.
    void shortOrOverdeclaredListsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        const QByteArray two = paletteListFile(2, {1, 2});
        QTest::newRow("empty") << QByteArray() << int(PaletteListProblem::TooShort);
        QTest::newRow("header cut") << two.first(51) << int(PaletteListProblem::TooShort);
        QTest::newRow("count field cut") << two.first(6) << int(PaletteListProblem::TooShort);
        QTest::newRow("no records") << two.first(52) << int(PaletteListProblem::CountPastEnd);
        // These 2,115 bytes hold one whole record, yet the list is refused outright instead of
        // returning the palette that fits.
        QTest::newRow("last record one byte short")
            << two.chopped(1) << int(PaletteListProblem::CountPastEnd);
        QTest::newRow("index of the last record cut")
            << two.chopped(6) << int(PaletteListProblem::CountPastEnd);
        // A count whose size in bytes wraps a 32-bit number back to 1,032.
        const std::uint32_t wrapping = std::uint32_t((std::uint64_t(1) << 32) / 1032 + 1);
        // The count is 4,161,791. Times 1,032 that is 4,294,968,312, which 32 bits keep as 1,016.
        // So few bytes would fit in the one record present, so the size check must not be done in
        // 32 bits.
        QTest::newRow("count that wraps")
            << paletteListFile(wrapping, {1}) << int(PaletteListProblem::CountPastEnd);
        // Taken as a signed 32-bit number this count would be -1 and slip under an upper limit.
        QTest::newRow("largest count")
            << paletteListFile(0xFFFFFFFF, {1}) << int(PaletteListProblem::CountPastEnd);
    }
    void shortOrOverdeclaredListsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        // A copy of exactly that size, so that the sanitizer sees any read past the end.
        const std::unique_ptr<char[]> exact(new char[size_t(std::max<qsizetype>(bytes.size(), 1))]);
        // The empty row copies nothing: one byte is allocated for it, but the view below still has
        // length 0.
        std::copy(bytes.begin(), bytes.end(), exact.get());
        const Decoded decoded = decodePaletteList(QByteArrayView(exact.get(), bytes.size()));
        // Checked first because std::get throws when the variant holds the other alternative, here
        // a decoded list.
        QVERIFY(std::holds_alternative<PaletteListProblem>(decoded));
        QCOMPARE(int(std::get<PaletteListProblem>(decoded)), problem);
    }

    void aCountOfZeroIsAnEmptyList()
    {
        // A header without records is valid: the list alternative comes back, not CountPastEnd.
        const Decoded decoded = decodePaletteList(paletteListFile(0, {}));
        QVERIFY(std::get<QList<ListPalette>>(decoded).isEmpty());
    }

    void readingNamesTheFileThatFailed()
    {
        EngineFixture f;
        // Two palettes are declared and one is written, so this file can be read but not decoded.
        // The second path is never written, so there the read itself fails. Both must reach the
        // caller as text holding the path.
        writeFile(f.path("cut.vpl"), paletteListFile(2, {1}));
        const auto cut = readPaletteList(f.path("cut.vpl"));
        QVERIFY(std::get<QString>(cut).contains(f.path("cut.vpl")));
        const auto missing = readPaletteList(f.path("none.vpl"));
        QVERIFY(std::get<QString>(missing).contains(f.path("none.vpl")));
    }

    // The 255 rule round trip: such an entry is saved with its first and third bytes
    // exchanged, every other entry exactly as it stood in the list.
    void savedPalettesCarryTheHeaderReadLast()
    {
        EngineFixture f;
        // Entry i has the list bytes (i, 0, 255 - i, fourth byte). Entry 0 gets 255 and falls
        // under the rule; entry 7 gets 7 and does not.
        const Decoded decoded =
            decodePaletteList(paletteListFile(1, {-1}, [](int i) { return i == 0 ? 255 : i; }));
        const ListPalette palette = std::get<QList<ListPalette>>(decoded).first();

        QVERIFY(saveListPalette(f.s(), palette, f.folder(), f.path("list.vpl")).ok);
        const QByteArray standard = readFile(f.path("-1.pal"));
        // 24 header bytes and 256 entries of 4 bytes.
        QCOMPARE(standard.size(), 1048);
        QCOMPARE(standard.first(24), paletteHeaderForWriting({}));
        // The list bytes (0, 0, 255, 255) are read red first as red 0 and blue 255, then written
        // blue first.
        QCOMPARE(standard.mid(24, 4), bytesOf({255, 0, 0, 255}));
        QCOMPARE(standard.mid(24 + 4 * 7, 4), bytesOf({7, 0, 248, 7}));

        // The header is taken from the shared state at the time of saving, and the second save
        // replaces the same -1.pal.
        f.s().PaletteHeader = QByteArray(24, 'H');
        QVERIFY(saveListPalette(f.s(), palette, f.folder(), f.path("list.vpl")).ok);
        QCOMPARE(readFile(f.path("-1.pal")).first(24), QByteArray(24, 'H'));
    }

    void namesComeFromTheIndexAndTheListFile_data()
    {
        QTest::addColumn<QString>("listFile");
        QTest::addColumn<QString>("name");
        QTest::newRow("with folder") << "/x/lush.vpl"
                                     << "lush";
        QTest::newRow("bare") << "night.VPL"
                              << "night";
        // Just the last suffix is dropped, so a dot inside the name survives.
        QTest::newRow("two dots") << "/x/a.b.vpl"
                                  << "a.b";
    }
    void namesComeFromTheIndexAndTheListFile()
    {
        QFETCH(QString, listFile);
        QFETCH(QString, name);
        QCOMPARE(listName(listFile), name);
        QCOMPARE(paletteFileName(12), QStringLiteral("12.pal"));
        QCOMPARE(paletteFileName(-1), QStringLiteral("-1.pal"));
    }

    // The sub-folder is made only when nothing of its name is there; a file in its place
    // is left alone for the write to fail on.
    void theListNameFolderIsMadeWhenMissing()
    {
        EngineFixture f;
        const QString list = f.path("lists/lush.vpl");
        // With false the given folder comes back as it is and is not created, and the list file
        // itself need not exist.
        const FileWriteResult plain = extractionFolder(f.path("out"), list, false);
        QVERIFY(plain.ok);
        QCOMPARE(plain.path, f.path("out"));
        QVERIFY(!QFileInfo::exists(f.path("out")));

        // The parent has to be there first, because extractionFolder does not make missing
        // parents.
        QDir().mkpath(f.path("out"));
        const FileWriteResult made = extractionFolder(f.path("out"), list, true);
        QVERIFY(made.ok);
        QCOMPARE(made.path, f.path("out/lush"));
        QVERIFY(QFileInfo(f.path("out/lush")).isDir());
        QVERIFY(extractionFolder(f.path("out"), list, true).ok); // there already

        writeFile(f.path("out/night"), "a file, not a folder");
        // This succeeds although a file holds the name; the error appears when 3.pal is written
        // beneath it, and names that path.
        QVERIFY(extractionFolder(f.path("out"), f.path("night.vpl"), true).ok);
        const FileWriteResult blocked =
            saveListPalette(f.s(), ListPalette{{}, 3}, f.path("out/night"), f.path("night.vpl"));
        QVERIFY(!blocked.ok);
        QCOMPARE(blocked.path, f.path("out/night/3.pal"));
        QCOMPARE(readFile(f.path("out/night")), QByteArray("a file, not a folder"));
    }

    void aFolderThatCannotBeMadeSaysWhy()
    {
        EngineFixture f;
        // The parent is missing, so the sub-folder cannot be made. The result names the folder
        // that was tried, and the parent must not appear as a side effect.
        const FileWriteResult failed = extractionFolder(f.path("gone"), "lush.vpl", true);
        QVERIFY(!failed.ok);
        QCOMPARE(failed.path, f.path("gone/lush"));
        QVERIFY(!failed.reason.isEmpty());
        QVERIFY(!QFileInfo::exists(f.path("gone")));
    }
};

QTEST_GUILESS_MAIN(PaletteListTest)
#include "palette_list_test.moc"
