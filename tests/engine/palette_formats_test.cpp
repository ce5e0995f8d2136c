// Palettes of the other tools read by content: each format, each case where two readings
// fit, the writers read back, and damaged or hostile files refused with the reason.

#include "engine/palette_export.h"
#include "engine/palette_formats.h"
#include "support/picture_bytes.h"

#include <QtEndian>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// QtTest stores table cells as QVariant, so a type used as a column has to be declared to the
// meta-type system. The macro must stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(brantel::PaletteFormat)
Q_DECLARE_METATYPE(brantel::PaletteProblem)
Q_DECLARE_METATYPE(QList<brantel::PaletteFormat>)
Q_DECLARE_METATYPE(brantel::PaletteEntry)

namespace {

using F = PaletteFormat;
using P = PaletteProblem;

// Keeps the low 16 bits, low byte first: 256 gives 00 01. The length is passed on return because
// the bytes may contain zeros, which would end a plain C string.
QByteArray le16(int value)
{
    char bytes[2];
    qToLittleEndian(std::uint16_t(value), bytes);
    return {bytes, 2};
}

QByteArray le32(std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return {bytes, 4};
}

// A RIFF palette whose data chunk declares `count` and holds `entryBytes`, after any
// chunks given in `before`.
QByteArray riffPalette(int count, const QByteArray& entryBytes, const QByteArray& before = {})
{
    // The count is written as given and is not checked against entryBytes, so a test can build a
    // file that declares more colours than it holds.
    const QByteArray data = le16(0x0300) + le16(count) + entryBytes;
    // With 256 entries the data chunk is 4 + 1024 = 1028 bytes, the body 4 + 8 + 1028 = 1040, and
    // the whole file 1048, the very size of the program's own palette file.
    const QByteArray body = "PAL " + before + "data" + le32(data.size()) + data;
    return "RIFF" + le32(body.size()) + body;
}

// n entries of four bytes: entry i = (i, 2i, 3i, flags), bytes in file order.
QByteArray entryBytes(int n, int flags = 0)
{
    QByteArray bytes;
    // The mask keeps each value in a byte: entry 255 is 255, 510 & 0xFF = 254 and 765 & 0xFF =
    // 253. The three values differ, so a swap of red and blue shows.
    for (int i = 0; i < n; ++i)
        bytes += bytesOf({i & 0xFF, (2 * i) & 0xFF, (3 * i) & 0xFF, flags});
    return bytes;
}

// 256 triples (i, 255 - i, i / 2) with `top` as the largest value allowed: values above
// it wrap, so `top` 63 gives a table a 6-bit palette could be.
QByteArray colourTable(int top = 255)
{
    QByteArray bytes;
    // With top 63, entry 100 becomes 100 % 64 = 36, 155 % 64 = 27 and 50. With top 255 nothing
    // wraps.
    for (int i = 0; i < 256; ++i)
        bytes += bytesOf({i % (top + 1), (255 - i) % (top + 1), (i / 2) % (top + 1)});
    return bytes;
}

// Appends two 16-bit numbers, high byte first, which makes 772 bytes out of a 768-byte table. A
// count of 300 is written as 01 2C.
QByteArray withCount(const QByteArray& table, int count, int transparent = 0xFFFF)
{
    return table + bytesOf({count >> 8, count & 0xFF, transparent >> 8, transparent & 0xFF});
}

QByteArray jascText(const QByteArray& colourLines, const QByteArray& count = "3")
{
    return "JASC-PAL\r\n0100\r\n" + count + "\r\n" + colourLines;
}

// Three colours, matching the default count of jascText().
const QByteArray kThreeJascColours = "255 0 0\r\n0 128 0\r\n1 2 3\r\n";

QByteArray gimpText(const QByteArray& colourLines)
{
    return "GIMP Palette\nName: Lush\nColumns: 4\n#\n" + colourLines;
}

QByteArray manyLines(const QByteArray& line, int n)
{
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += line;
    return text;
}

// Decoding yields either a list of readings or a refusal. A refusal is logged and turned into an
// empty list, so a test comparing formats or sizes fails with the reason in its output.
QList<PaletteReading> readingsOf(const QByteArray& bytes)
{
    PaletteDecoding decoded = decodePaletteFormats(bytes);
    if (const auto* refusal = std::get_if<PaletteRefusal>(&decoded)) {
        qWarning("refused: %s", qPrintable(refusalText(*refusal)));
        return {};
    }
    return std::get<QList<PaletteReading>>(decoded);
}

QList<PaletteFormat> formatsOf(const QList<PaletteReading>& readings)
{
    QList<PaletteFormat> formats;
    for (const PaletteReading& reading : readings)
        formats.append(reading.format);
    return formats;
}

// The reverse of readingsOf(). If the bytes were read after all, the result has line -1, which no
// row expects, so the test fails even where UnknownKind is the right problem.
PaletteRefusal refusalOf(const QByteArray& bytes)
{
    PaletteDecoding decoded = decodePaletteFormats(bytes);
    if (const auto* refusal = std::get_if<PaletteRefusal>(&decoded))
        return *refusal;
    qWarning("read although it should have been refused");
    return {.problem = P::UnknownKind, .line = -1};
}

// For formats that store no flags. The palette is taken by value, so the caller's copy keeps its
// own.
Palette rgbOnly(Palette entries)
{
    for (PaletteEntry& entry : entries)
        entry.Flags = 0;
    return entries;
}

// Red and blue differ in almost every entry, and the flags are not all zero.
Palette distinctColours()
{
    Palette entries;
    // The products wrap at 256: entry 1 is (1, 7, 254, 1), and entry 255 is (255, 249, 0, 0)
    // because 1785 - 6 x 256 = 249. The layout test below spells out these numbers.
    for (int i = 0; i < 256; ++i)
        entries[i] = {std::uint8_t(i), std::uint8_t(i * 7), std::uint8_t(255 - i),
                      std::uint8_t(i % 3)};
    return entries;
}

// Every value at most 63: a table of these alone could be a 6-bit palette.
Palette darkColours()
{
    Palette entries;
    // The last entry is 255 % 64 = 63, 63 - 63 = 0 and 255 / 8 = 31, so even the highest index
    // stays within 63.
    for (int i = 0; i < 256; ++i)
        entries[i] = {std::uint8_t(i % 64), std::uint8_t(63 - i % 64), std::uint8_t(i / 8), 0};
    return entries;
}

} // namespace

// The tests pass bytes straight to the decoder and the writers, with no files or engine state. The
// small builders above make well-formed and damaged input. Several expected line numbers and sizes
// follow from the exact text and bytes they produce, so a change to a builder means checking the
// rows that use it.
class PaletteFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void eachFormatIsRecognisedByItsContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<PaletteFormat>>("formats");
        QTest::addColumn<int>("count");
        QTest::addColumn<PaletteEntry>("first");
        QTest::addColumn<PaletteEntry>("last");

        const PaletteEntry black{0, 0, 0, 0};
        QTest::newRow("JASC-PAL") << jascText(kThreeJascColours) << QList{F::JascText} << 3
                                  << PaletteEntry{255, 0, 0, 0} << PaletteEntry{1, 2, 3, 0};
        // The byte order mark comes before the magic word and must be skipped. Tabs and runs of
        // spaces separate numbers, and blank lines do not count as colours.
        QTest::newRow("JASC-PAL, byte order mark, line feeds, blank lines")
            << QByteArray("\xEF\xBB\xBFJASC-PAL\n0100\n2\n\n 7\t8  9 \n\n10 11 12\n\n")
            << QList{F::JascText} << 2 << PaletteEntry{7, 8, 9, 0} << PaletteEntry{10, 11, 12, 0};
        // Numbers may be indented, a name may follow the third one, and a comment may stand
        // between colours.
        QTest::newRow("GIMP, names and comments")
            << gimpText("  0  10  20\tdeep sea\n# a comment\n\n255 255 255 White\n")
            << QList{F::GimpText} << 2 << PaletteEntry{0, 10, 20, 0}
            << PaletteEntry{255, 255, 255, 0};
        QTest::newRow("GIMP, last line without its line break")
            << QByteArray("GIMP Palette\n1 2 3") << QList{F::GimpText} << 1
            << PaletteEntry{1, 2, 3, 0} << PaletteEntry{1, 2, 3, 0};
        // A single value above 63 rules out the 6-bit reading, so just one format remains.
        QTest::newRow("768-byte table with values above 63")
            << colourTable() << QList{F::ColourTable} << 256 << PaletteEntry{0, 255, 0, 0}
            << PaletteEntry{255, 0, 127, 0};
        // The count limits the palette although the table holds 256 colours. Entry 15 is (15, 255
        // - 15 = 240, 15 / 2 = 7).
        QTest::newRow("772-byte table counting 16")
            << withCount(colourTable(), 16, 3) << QList{F::AdobeTableCount} << 16
            << PaletteEntry{0, 255, 0, 0} << PaletteEntry{15, 240, 7, 0};
        // The file has 24 + 16 x 4 = 88 bytes, so it cannot be the program's own file of 1048
        // bytes, and only the red-first reading remains.
        QTest::newRow("RIFF palette of 16 entries, red first")
            << riffPalette(16, entryBytes(16, 5)) << QList{F::MicrosoftRiff} << 16
            << PaletteEntry{0, 0, 0, 5} << PaletteEntry{15, 30, 45, 5};
        // The first chunk declares 3 bytes and is followed by a padding byte, as RIFF chunks start
        // at even offsets. A reader that skipped only 3 bytes would miss the data chunk. The extra
        // 12 bytes also take the file past 1048.
        QTest::newRow("RIFF palette whose data chunk follows another chunk")
            << riffPalette(256, entryBytes(256), "offs" + le32(3) + "abc" + '\0')
            << QList{F::MicrosoftRiff} << 256 << black << PaletteEntry{255, 254, 253, 0};
        // The same entry bytes as above are read blue first here, so the last entry comes out as
        // 253, 254, 255.
        QTest::newRow("1,048 bytes without a RIFF header")
            << QByteArray(24, 'H') + entryBytes(256, 9) << QList{F::BrantelFile} << 256
            << PaletteEntry{0, 0, 0, 9} << PaletteEntry{253, 254, 255, 9};
    }
    void eachFormatIsRecognisedByItsContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<PaletteFormat>, formats);
        QFETCH(int, count);
        QFETCH(PaletteEntry, first);
        QFETCH(PaletteEntry, last);

        const QList<PaletteReading> readings = readingsOf(bytes);
        QCOMPARE(formatsOf(readings), formats);
        // The comparison above has already made sure that the list is not empty.
        const PaletteReading& reading = readings.first();
        QCOMPARE(reading.count, count);
        QCOMPARE(reading.entries[0], first);
        QCOMPARE(reading.entries[count - 1], last);
        // A short palette must leave the remaining entries zero. In the 772-byte row the file does
        // hold colours there, and they must not slip through.
        for (int i = count; i < 256; ++i)
            QCOMPARE(reading.entries[i], (PaletteEntry{}));
    }

    void aDarkTableFitsTheEightAndTheSixBitReading()
    {
        QByteArray table = colourTable(63);
        // The replacement is as long as what it replaces and stays within 63, so the table keeps
        // its 768 bytes and both readings still fit.
        table.replace(0, 6, bytesOf({0, 1, 31, 32, 62, 63}));
        const QList<PaletteReading> readings = readingsOf(table);
        QCOMPARE(formatsOf(readings), (QList{F::ColourTable, F::SixBitTable}));
        QCOMPARE(readings[0].entries[0], (PaletteEntry{0, 1, 31, 0}));
        QCOMPARE(readings[0].entries[1], (PaletteEntry{32, 62, 63, 0}));
        // Each value x 255 / 63, to the nearest: 4.05, 125.48, 129.52, 250.95.
        QCOMPARE(readings[1].entries[0], (PaletteEntry{0, 4, 125, 0}));
        // Cutting off the fraction would give 129 and 250 here, so these two values show that the
        // scaling rounds.
        QCOMPARE(readings[1].entries[1], (PaletteEntry{130, 251, 255, 0}));
        QVERIFY(readingsDiffer(readings));
    }

    void aStandardRiffPaletteFitsBothByteOrders()
    {
        QByteArray file = riffPalette(256, entryBytes(256, 7));
        QCOMPARE(file.size(), 1048);
        // The first entry follows the 24-byte header. Four different bytes make it plain which
        // order each reading uses.
        file.replace(24, 4, bytesOf({10, 20, 30, 40}));
        const QList<PaletteReading> readings = readingsOf(file);
        // The order of the list matters too: the program's own format comes before the Microsoft
        // one.
        QCOMPARE(formatsOf(readings), (QList{F::BrantelFile, F::MicrosoftRiff}));
        QCOMPARE(readings[0].entries[0], (PaletteEntry{30, 20, 10, 40}));
        // The own-file reading carries the 24 header bytes along, so that a later save can write
        // them back.
        QCOMPARE(readings[0].header, file.first(24));
        QCOMPARE(readings[1].entries[0], (PaletteEntry{10, 20, 30, 40}));
        QCOMPARE(readings[1].entries[255], (PaletteEntry{255, 254, 253, 7}));
        QVERIFY(readingsDiffer(readings));
    }

    void readingsOfTheSameColoursNeedNoChoice_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray grey;
        // With red, green and blue equal, reading the entry from either end gives the same colour.
        for (int i = 0; i < 256; ++i)
            grey += bytesOf({i, i, i, 0});
        QTest::newRow("grey RIFF palette") << riffPalette(256, grey);
        // Zero stays zero when scaled from 6 to 8 bits, so the plain and the 6-bit reading agree.
        QTest::newRow("black table") << QByteArray(768, '\0');
    }
    void readingsOfTheSameColoursNeedNoChoice()
    {
        QFETCH(QByteArray, bytes);
        const QList<PaletteReading> readings = readingsOf(bytes);
        // Both readings are still returned. It is readingsDiffer() that decides whether the user
        // has to choose.
        QCOMPARE(readings.size(), 2);
        QVERIFY(!readingsDiffer(readings));
    }

    void damagedAndHostileFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PaletteProblem>("problem");
        QTest::addColumn<PaletteFormat>("format");
        QTest::addColumn<int>("line");
        QTest::addColumn<qint64>("declared");

        const QByteArray hundredThousand = manyLines("1 2 3\n", 100'000);
        const auto row = [](const char* name, const QByteArray& bytes, P problem, F format,
                            int line = 0, qint64 declared = 0) {
            QTest::newRow(name) << bytes << problem << format << line << declared;
        };
        // For UnknownKind the format is a mere filler, as the test does not compare it there.
        row("empty", {}, P::UnknownKind, F::BrantelFile);
        row("a few bytes", "hello", P::UnknownKind, F::BrantelFile);
        // Tables are recognised by their exact size, so one byte more than 768 already makes the
        // kind unknown.
        row("769 bytes", colourTable() + 'x', P::UnknownKind, F::BrantelFile);
        row("1,047 bytes", QByteArray(1047, 'p'), P::UnknownKind, F::BrantelFile);

        row("JASC cut in its version line", "JASC-PAL\r\n01", P::BadHeader, F::JascText, 2);
        // The first line has to be the magic word and nothing else. A check of the first eight
        // characters alone would accept this file.
        row("JASC magic followed by more", "JASC-PALETTE\r\n0100\r\n1\r\n1 2 3\r\n", P::BadHeader,
            F::JascText, 1);
        row("JASC cut before its count", "JASC-PAL\r\n0100\r\n", P::BadCount, F::JascText, 3);
        row("JASC cut within a colour", jascText("255 0 0\r\n0 12"), P::BadColour, F::JascText, 5);
        // The reported line is the last one present, and the declared count of 3 is passed on for
        // the message.
        row("JASC with fewer colours than declared", jascText("255 0 0\r\n"), P::EndsEarly,
            F::JascText, 4, 3);
        row("JASC declaring 100,000 colours", jascText(hundredThousand, "100000"),
            P::TooManyColours, F::JascText, 3, 100'000);
        // Thirty digits fit no integer type. The reader reports a ceiling of 1,000,000,000 instead
        // of an overflowed number that might look like a valid count.
        row("JASC count of thirty digits", jascText("", QByteArray(30, '9')), P::TooManyColours,
            F::JascText, 3, 1'000'000'000);
        row("JASC count not a number", jascText(kThreeJascColours, "three"), P::BadCount,
            F::JascText, 3);
        // A count of 0 is a proper number, so it is reported as a palette without colours and not
        // as a bad count.
        row("JASC count of 0", jascText("", "0"), P::NoColours, F::JascText, 3);
        row("JASC colour not a number", jascText("1 two 3\r\n"), P::BadColour, F::JascText, 4);
        // The minus sign makes this a malformed colour and not a value out of range.
        row("JASC negative colour", jascText("1 2 3\r\n-1 0 0\r\n"), P::BadColour, F::JascText, 5);
        row("JASC value 256", jascText("1 2 3\r\n4 5 6\r\n0 256 0\r\n"), P::ValueTooLarge,
            F::JascText, 6);
        // Twenty nines exceed even an unsigned 64-bit number, so the value must be recognised as
        // too large without wrapping round to a small one.
        row("JASC value of twenty digits", jascText("99999999999999999999 0 0\r\n"),
            P::ValueTooLarge, F::JascText, 4);
        row("JASC four numbers on a line", jascText("1 2 3 4\r\n"), P::BadColour, F::JascText, 4);
        row("JASC more colours than declared", jascText(kThreeJascColours + "9 9 9\r\n"),
            P::ExtraLines, F::JascText, 7);

        row("GIMP with 100,000 colours", gimpText(hundredThousand), P::TooManyColours, F::GimpText,
            4 + 257);
        row("GIMP value 300", gimpText("300 0 0 Red\n"), P::ValueTooLarge, F::GimpText, 5);
        row("GIMP line cut after two numbers", gimpText("1 2 3\n12 34"), P::BadColour, F::GimpText,
            6);
        // The third number must be followed by white space or the end of the line. Reading "3red"
        // as 3 would hide a damaged line.
        row("GIMP number glued to a name", gimpText("1 2 3red\n"), P::BadColour, F::GimpText, 5);
        // The problem only shows at the end of the text, so the last line of the head is the one
        // reported.
        row("GIMP without colours", gimpText(""), P::NoColours, F::GimpText, 4);
        // A cut magic line leaves nothing to recognise the format by, so the kind is unknown,
        // unlike the JASC files above that are cut later.
        row("GIMP cut in its first line", "GIMP Pal", P::UnknownKind, F::BrantelFile);

        // This file is exactly 1048 bytes long, a size that would otherwise be read as the
        // program's own palette. The RIFF header naming another kind must win over the size.
        row("RIFF of another kind", "RIFF" + le32(1040) + "WAVE" + QByteArray(1036, '\0'),
            P::BadHeader, F::MicrosoftRiff);
        row("RIFF palette without a data chunk", "RIFF" + le32(12) + "PAL " + "offs" + le32(0),
            P::BadHeader, F::MicrosoftRiff);
        // Adding this size to an offset in 32 bits would wrap round to a place inside the file.
        // The size must be held against the bytes that are left.
        row("RIFF chunk claiming 4 GB", "RIFF" + le32(20) + "PAL " + "offs" + le32(0xFFFFFFFF),
            P::BadHeader, F::MicrosoftRiff);
        // The chunk declares 4 bytes, but only the two of the version follow, so there is no count
        // to read.
        row("RIFF data chunk cut before its count",
            "RIFF" + le32(14) + "PAL " + "data" + le32(4) + le16(0x300), P::BadHeader,
            F::MicrosoftRiff);
        // The count of 256 is allowed in itself, but only 20 entries follow, so the check against
        // the file size has to catch it.
        row("RIFF count larger than the file", riffPalette(256, entryBytes(20)), P::EndsEarly,
            F::MicrosoftRiff, 0, 256);
        row("RIFF count of 300", riffPalette(300, entryBytes(300)), P::TooManyColours,
            F::MicrosoftRiff, 0, 300);
        // The entries are there, yet the declared 0 decides.
        row("RIFF count of 0", riffPalette(0, entryBytes(256)), P::NoColours, F::MicrosoftRiff);

        row("772-byte table counting 300", withCount(colourTable(), 300), P::TooManyColours,
            F::AdobeTableCount, 0, 300);
        row("772-byte table counting 0", withCount(colourTable(), 0), P::NoColours,
            F::AdobeTableCount);
        // Text of the size of a table, such as a palette of another program's text format.
        QByteArray text = "Palette\r\n";
        // Nine bytes and then ten per line end at 789, which is enough to cut both sizes from.
        while (text.size() < 780)
            text += "12 34 56\r\n";
        // 766 + 2 and 770 + 2 bytes give exactly the two table sizes. Any 768 bytes would pass as
        // a colour table, so text has to be recognised by its content, or the user would get a
        // palette made of character codes.
        row("768 bytes of text", text.first(766) + "\r\n", P::OtherText, F::BrantelFile);
        row("772 bytes of text", text.first(770) + "\r\n", P::OtherText, F::BrantelFile);
    }
    void damagedAndHostileFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(PaletteProblem, problem);
        QFETCH(PaletteFormat, format);
        QFETCH(int, line);
        QFETCH(qint64, declared);
        const PaletteRefusal refusal = refusalOf(bytes);
        QCOMPARE(refusal.problem, problem);
        QCOMPARE(refusal.line, line);
        QCOMPARE(refusal.declared, declared);
        if (problem != P::UnknownKind)
            QCOMPARE(refusal.format, format);
        // Every refusal reached by these rows must have words to show to the user.
        QVERIFY(!refusalText(refusal).isEmpty());
    }

    void everyCutOfAPaletteBeforeItsLastColourIsRefused_data()
    {
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<qsizetype>("longestCut");
        const QByteArray jasc = jascText(kThreeJascColours);
        // The longest cut ends just before the last colour. Beyond that point a cut may still
        // leave "1 2 3" whole, which is a complete palette without its final line break.
        QTest::newRow("JASC-PAL") << jasc << jasc.lastIndexOf("1 2 3");
        const QByteArray riff = riffPalette(16, entryBytes(16));
        // In the binary formats the last byte belongs to the palette, so even the loss of one byte
        // must be refused.
        QTest::newRow("RIFF palette") << riff << riff.size() - 1;
        const QByteArray counted = withCount(colourTable(), 256);
        QTest::newRow("772-byte table") << counted << counted.size() - 1;
    }
    void everyCutOfAPaletteBeforeItsLastColourIsRefused()
    {
        QFETCH(QByteArray, whole);
        QFETCH(qsizetype, longestCut);
        // Starting at 0 includes the empty file, and each length up to the longest cut is tried,
        // which covers cuts inside every header field and number.
        for (qsizetype size = 0; size <= longestCut; ++size) {
            const QByteArray cut = whole.first(size);
            // A cut 772-byte table at exactly 768 bytes is a whole 768-byte table.
            if (size == 768 && whole.size() == 772)
                continue;
            // The length is the failure message, so a failing run tells which cut was accepted.
            QVERIFY2(std::holds_alternative<PaletteRefusal>(decodePaletteFormats(cut)),
                     qPrintable(QString::number(size)));
        }
    }

    void refusalsSayWhatWasExpected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("phrases");
        // A file of unknown kind is answered with the list of kinds that can be read, including
        // the sizes that identify the binary ones.
        QTest::newRow("unknown") << QByteArray("hello")
                                 << QStringList{"JASC-PAL", "GIMP", "RIFF palette", "1,048 bytes",
                                                "768 or 772 bytes"};
        QTest::newRow("declared 100,000")
            << jascText("", "100000") << QStringList{"JASC-PAL text", "100000", "at most 256"};
        QTest::newRow("value above 255")
            << gimpText("1 2 300\n") << QStringList{"GIMP palette text", "line 5", "above 255"};
        // The message gives both numbers, the colours found and the colours declared.
        QTest::newRow("count past the end")
            << riffPalette(16, entryBytes(15))
            << QStringList{"RIFF palette", "ends after 15 of the 16 colours"};
    }
    void refusalsSayWhatWasExpected()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, phrases);
        const QString text = refusalText(refusalOf(bytes));
        for (const QString& phrase : phrases)
            QVERIFY2(text.contains(phrase), qPrintable(text));
    }

    void everyWriterReadsBackToTheSameColours_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<PaletteFormat>("format");
        QTest::addColumn<bool>("keepsFlags");
        // The two formats with four bytes per entry keep the flags. The others store only three
        // values per colour, so their flags read back as 0.
        QTest::newRow("pal") << "pal" << F::BrantelFile << true;
        QTest::newRow("jasc") << "jasc" << F::JascText << false;
        QTest::newRow("gpl") << "gpl" << F::GimpText << false;
        QTest::newRow("act") << "act" << F::ColourTable << false;
        QTest::newRow("riff") << "riff" << F::MicrosoftRiff << true;
    }
    void everyWriterReadsBackToTheSameColours()
    {
        QFETCH(QString, key);
        QFETCH(PaletteFormat, format);
        QFETCH(bool, keepsFlags);
        const PaletteExportFormat* writer = paletteExportFormat(key);
        QVERIFY(writer);
        // The first palette has high values and flags that are not zero, while the second stays
        // within 63 so that the table format becomes ambiguous.
        for (const Palette& colours : {distinctColours(), darkColours()}) {
            // The four parts are the colours, the header, the palette name and the colour names.
            // With no header given, the "pal" writer puts a RIFF header in front, which is why
            // that file has two readings.
            const QList<PaletteReading> readings =
                readingsOf(writer->encode({colours, {}, {}, {}}));
            // The reading is looked up by its format because it need not be the first: a written
            // RIFF file lists the own-file reading before the Microsoft one.
            const auto it =
                std::find_if(readings.begin(), readings.end(),
                             [&](const PaletteReading& r) { return r.format == format; });
            QVERIFY(it != readings.end());
            QCOMPARE(it->count, 256);
            // Where flags are not stored, the expected colours are stripped of theirs before
            // comparing.
            QCOMPARE(it->entries, keepsFlags ? colours : rgbOnly(colours));
            // Only the two byte orders behind one RIFF header remain to be chosen between,
            // and a table of values all at most 63, which may be a 6-bit one.
            const bool twoReadings = format == F::BrantelFile || format == F::MicrosoftRiff ||
                                     (format == F::ColourTable && colours == darkColours());
            QCOMPARE(readings.size(), twoReadings ? 2 : 1);
        }
    }

    void writtenFilesHaveTheirFormatsLayout_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        // A size of -1 means that the length is not checked, as the length of text depends on the
        // digits of its numbers. Entry 1 is (1, 1 x 7, 255 - 1), written as "1 7 254".
        QTest::newRow("jasc") << "jasc" << -1
                              << QByteArray("JASC-PAL\r\n0100\r\n256\r\n0 0 255\r\n1 7 254\r\n")
                              << QByteArray("\r\n255 249 0\r\n");
        // The name comes before the columns: a reader that finds no Name: line takes the
        // Columns: line for the first colour.
        QTest::newRow("gpl") << "gpl" << -1
                             << QByteArray("GIMP Palette\nName: lush 12\nColumns: 16\n#\n"
                                           "  0   0 255\tIndex 0\n")
                             << QByteArray("\n255 249   0\tIndex 255\n");
        // The table's base form: 768 bytes, no count.
        QTest::newRow("act") << "act" << 768 << bytesOf({0, 0, 255, 1, 7, 254})
                             << bytesOf({254, 242, 1, 255, 249, 0});
        // The declared sizes are 1048 - 8 = 1040 for the file and 4 + 1024 = 1028 for the data
        // chunk. The entries are red first with the flags last, so entry 1 ends in 1.
        QTest::newRow("riff") << "riff" << 1048
                              << QByteArray("RIFF") + le32(1040) + "PAL data" + le32(1028) +
                                     le16(0x300) + le16(256) + bytesOf({0, 0, 255, 0, 1, 7, 254, 1})
                              << bytesOf({255, 249, 0, 0});
        // The same colours as in the row above, but blue first: the last entry (255, 249, 0) is
        // stored as 0, 249, 255.
        QTest::newRow("pal") << "pal" << 1048 << QByteArray("RIFF") + le32(1040)
                             << bytesOf({0, 249, 255, 0});
    }
    void writtenFilesHaveTheirFormatsLayout()
    {
        QFETCH(QString, key);
        QFETCH(int, size);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        const QByteArray written =
            paletteExportFormat(key)->encode({distinctColours(), {}, "lush 12", {}});
        if (size >= 0)
            QCOMPARE(written.size(), size);
        // On failure the first bytes are shown in hex, because binary formats cannot be read as
        // text in the output.
        QVERIFY2(written.startsWith(start), written.first(60).toHex(' ').constData());
        QVERIFY2(written.endsWith(end), written.last(20).toHex(' ').constData());
    }

    void theProgramsOwnFileKeepsTheHeaderItWasReadWith()
    {
        // Exactly 24 bytes that do not start with "RIFF", so the writer cannot have made them up,
        // and the file fits only the own-file reading.
        const QByteArray header("a header of 24 bytes....");
        const QByteArray written =
            paletteExportFormat("pal")->encode({distinctColours(), header, {}, {}});
        QCOMPARE(written.first(24), header);
        QCOMPARE(readingsOf(written).first().header, header);
    }

    // `chosen` and `named` are format keys; an empty `named`: the name says nothing else.
    void aTypedExtensionNamesAFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("named");
        QTest::newRow("GIMP name, own file chosen") << "/p/test.gpl"
                                                    << "pal"
                                                    << "gpl";
        // Extensions are compared without regard to letter case.
        QTest::newRow("Adobe name in capitals") << "/p/test.ACT"
                                                << "gpl"
                                                << "act";
        QTest::newRow("text name") << "/p/test.txt"
                                   << "pal"
                                   << "jasc";
        QTest::newRow(".pal stands for the own file") << "/p/test.pal"
                                                      << "gpl"
                                                      << "pal";
        // JASC-PAL may itself be saved as ".pal", so the typed extension does not contradict the
        // chosen format and no other one is named.
        QTest::newRow("JASC-PAL is written as .pal") << "/p/test.pal"
                                                     << "jasc"
                                                     << "";
        QTest::newRow("RIFF is written as .pal") << "/p/test.Pal"
                                                 << "riff"
                                                 << "";
        QTest::newRow("JASC-PAL is written as .txt") << "/p/test.TXT"
                                                     << "jasc"
                                                     << "";
        QTest::newRow("the chosen format's own") << "/p/test.gpl"
                                                 << "gpl"
                                                 << "";
        QTest::newRow("no extension") << "/p/test"
                                      << "act"
                                      << "";
        // Only a dot in the file name counts. The ".gpl" of the folder must not be taken for an
        // extension.
        QTest::newRow("a dot in the folder only") << "/p.gpl/test"
                                                  << "act"
                                                  << "";
        QTest::newRow("an extension no format uses") << "/p/test.bin"
                                                     << "act"
                                                     << "";
    }
    void aTypedExtensionNamesAFormat()
    {
        QFETCH(QString, name);
        QFETCH(QString, chosen);
        QFETCH(QString, named);
        // The result is a null pointer when the name agrees with the chosen format or says
        // nothing, and the comparison below turns that into an empty key.
        const PaletteExportFormat* format =
            formatNamedOtherwise(name, *paletteExportFormat(chosen));
        QCOMPARE(format ? format->key : QString(), named);
    }

    // Colour names read from GIMP text are written again, each on its own line; colours
    // without one are named by their index.
    void gimpColourNamesAreKept()
    {
        // The second colour has no name, and the third has a tab inside its name and a space after
        // it.
        const QByteArray source("GIMP Palette\nName: Shipped\nColumns: 4\n# made elsewhere\n"
                                "255 0 0 Bright red\n0 255 0\n 0 0 255\tDeep\tsea blue \n");
        const QList<PaletteReading> readings = readingsOf(source);
        // The unnamed colour keeps an empty place, so that names and entries stay aligned by
        // index. The trailing space is dropped, the inner tab is kept.
        QCOMPARE(readings.first().colourNames, (QStringList{"Bright red", "", "Deep\tsea blue"}));
        QStringList names = readings.first().colourNames;
        // Written as it is, the break would put "lines" on a line of its own, which would then be
        // read as a malformed colour. The writer has to replace it with a space.
        names[1] = "two\nlines";
        const QByteArray written =
            paletteExportFormat("gpl")->encode({readings.first().entries, {}, "out", names});
        // The names list ends after three, so entry 3 onwards is named by index. All 256 entries
        // are written, including those the source did not have.
        QVERIFY2(written.startsWith("GIMP Palette\nName: out\nColumns: 16\n#\n"
                                    "255   0   0\tBright red\n  0 255   0\ttwo lines\n"
                                    "  0   0 255\tDeep\tsea blue\n  0   0   0\tIndex 3\n"),
                 written.first(160).constData());
        // Only the first three names are compared, since the written file now holds 256 colours
        // and each has a name.
        QCOMPARE(readingsOf(written).first().colourNames.first(3),
                 (QStringList{"Bright red", "two lines", "Deep\tsea blue"}));
    }
};

QTEST_GUILESS_MAIN(PaletteFormatsTest)
#include "palette_formats_test.moc"
