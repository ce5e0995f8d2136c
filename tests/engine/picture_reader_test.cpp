// Opening pictures: the kind test, the game format's fields and row padding, Windows
// bitmaps after the question, progress, and what stays in memory when a read is abandoned.

#include "engine/bitmap_writer.h"
#include "engine/palette_file.h"
#include "engine/picture_format.h"
#include "engine/picture_opening.h"
#include "engine/picture_reader.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"

#include <QtTest>

#include <sys/stat.h>

using namespace brantel;
using namespace brantel::testing;

namespace {

// The values run from 0 to 250 and start over. Because 251 is prime, the pattern does not line up
// with the usual row lengths, and data read from a shifted place compares as different.
// counting(8, 100) gives 100 to 107, clearly apart from counting(8).
QByteArray counting(int size, int start = 0)
{
    // The array may start uninitialized because the loop writes every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((start + i) % 251);
    return bytes;
}

// Cuts the picture file short the second time the busy pointer shows: after the file has
// been opened, before what is left in it is read.
class HostCuttingTheFileShort : public RecordingHost {
public:
    // `size` is the length the file is cut to, not the number of bytes taken off.
    HostCuttingTheFileShort(QString file, qint64 size) : m_file(std::move(file)), m_size(size) {}

    void setBusy(bool busy) override
    {
        // The call is passed on first, so the recording host still keeps its own account of the
        // busy pointer.
        RecordingHost::setBusy(busy);
        // m_shown goes up only when `busy` is true, since && skips the increment otherwise. The
        // file is cut at exactly the second showing; if the reader changes how often it shows the
        // pointer, the cut happens at another moment and this has to be adapted.
        if (busy && ++m_shown == 2)
            QVERIFY(QFile::resize(m_file, m_size));
    }

private:
    QString m_file;
    qint64 m_size;
    // Counts how often the pointer was shown, not how deeply the calls are nested.
    int m_shown = 0;
};

} // namespace

// The tests that open a file check three things: what OpenPicture returns, what it left in the
// State, and what the host recorded, such as messages, progress and calls. Several set values in
// the state before an opening that must fail, because the picture in memory has to survive it.
class PictureReaderTest : public QObject {
    Q_OBJECT

private slots:
    void kindIsDecidedByTheExactFirstTwoLetters_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("kind");
        // The name serves both as the row's label and as the bytes to be tested.
        const auto row = [](const char* name, PictureKind kind) {
            QTest::newRow(name) << QByteArray(name) << int(kind);
        };
        // The letters after the first two play no part: VNTR and vn give the same kind.
        row("VNTR", PictureKind::Vantor);
        row("vn", PictureKind::Vantor);
        row("BM", PictureKind::WindowsBitmap);
        row("bm", PictureKind::WindowsBitmap);
        // Both letters must have the same case, so a comparison that ignores case would fail the
        // next four rows.
        row("Bm", PictureKind::Unknown);
        row("bM", PictureKind::Unknown);
        row("vN", PictureKind::Unknown);
        row("Vn", PictureKind::Unknown);
        // Input shorter than two letters must give Unknown rather than be read past its end.
        row("V", PictureKind::Unknown);
        row("", PictureKind::Unknown);
    }
    void kindIsDecidedByTheExactFirstTwoLetters()
    {
        QFETCH(QByteArray, start);
        QFETCH(int, kind);
        QCOMPARE(int(sniffKind(start)), kind);
    }

    void readsTheGameFormatFields()
    {
        EngineFixture f;
        // 30 x 10 needs 300 bytes; the 20 more make a padding of 2 per row. The negative palette
        // index and the 24 bits show that both fields are taken over as they stand.
        const QByteArray pixels = counting(320);
        writeFile(f.path("pic.bmp"), vantorFile(30, 10, pixels, -42, 24));
        f.s().BitmapHeader.biXPelsPerMeter = 77; // not read: keeps its value

        QVERIFY(OpenPicture(f.s(), f.host, f.path("pic.bmp")));
        const PictureRecord& r = f.s().BitmapHeader;
        QCOMPARE(r.FileType, QString("VNTR"));
        QCOMPARE(r.biWidth, 30);
        QCOMPARE(r.biHeight, 10);
        QCOMPARE(r.biBitCount, 24);
        QCOMPARE(r.biSizeImage, 320); // row padding 2 describes rows
        // 320 stored bytes and the 44 before them. What follows the pixels is not counted.
        QCOMPARE(r.bfSize, 364);
        QCOMPARE(r.PaletteIndex, -42);
        // The record holds one zero byte more than the file stores, so code that needs the number
        // of stored bytes must not take PixelData's size for it.
        QCOMPARE(r.PixelData, pixels + QByteArray(1, '\0'));
        QCOMPARE(r.biXPelsPerMeter, 77);
        QCOMPARE(f.s().PictureFile, QString("pic.bmp"));
        QCOMPARE(f.s().PictureFolder, f.folder());
        QCOMPARE(f.s().TempBitmapPath, f.s().TempFolder + "/temp.bmp");
        QVERIFY(!f.s().IsWindowsBitmap);
        QVERIFY(f.host.messages.isEmpty());
        // Every showing of the busy pointer was matched by a hiding, or it would stay on after the
        // opening.
        QCOMPARE(f.host.busyDepth, 0);
    }

    void rowPaddingAboveTenMeansOnlyWidthTimesHeightArePixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("sizeImage");
        // (5460 - 4096) / 64 = 21.3, rounded to 21. That is above 10, so the image size falls back
        // to 64 x 64 = 4096.
        QTest::newRow("64x64 with 5460 stored: padding 21") << 64 << 64 << 5460 << 4096;
        // (23 - 2) / 2 = 10.5 goes to the even 10, which still describes rows, so all 23 bytes
        // count. Rounding halves up would give 11 and an image size of 2.
        QTest::newRow("padding exactly 10.5 rounds to 10") << 1 << 2 << 23 << 23;
        // (25 - 2) / 2 = 11.5 goes to 12, past the limit, leaving 1 x 2 = 2 bytes.
        QTest::newRow("padding 11.5 rounds to 12") << 1 << 2 << 25 << 2;
        QTest::newRow("padding 9.5 rounds to 10") << 1 << 2 << 21 << 21;
        QTest::newRow("no padding") << 5 << 3 << 15 << 15;
    }
    void rowPaddingAboveTenMeansOnlyWidthTimesHeightArePixels()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, stored);
        QFETCH(int, sizeImage);
        EngineFixture f;
        writeFile(f.path("p.bmp"), vantorFile(width, height, counting(stored), 1234));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("p.bmp")));
        QCOMPARE(f.s().BitmapHeader.biSizeImage, sizeImage);
        // Only biSizeImage shrinks. All stored bytes stay in memory, even those not counted as
        // pixels, followed by the one zero byte.
        QCOMPARE(f.s().BitmapHeader.PixelData.size(), stored + 1);
        QCOMPARE(f.s().BitmapHeader.bfSize, stored + 44);
        QCOMPARE(f.s().BitmapHeader.PaletteIndex, 1234); // 20 bytes after all stored bytes
    }

    void aMissingOrHiddenFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "gone.bmp";
        QTest::newRow("hidden") << ".secret.bmp";
        QTest::newRow("a folder") << "folder.bmp";
        QTest::newRow("a named pipe") << "pipe.bmp";
    }
    void aMissingOrHiddenFileChangesNothing()
    {
        QFETCH(QString, name);
        EngineFixture f;
        // A valid game picture, so it can be refused for nothing but its hidden name, the leading
        // dot.
        writeFile(f.path(".secret.bmp"), vantorFile(2, 2, counting(4)));
        QDir().mkpath(f.path("folder.bmp"));
        // Opening a pipe for reading normally waits until someone writes to it. The reader has to
        // recognise it beforehand, or this row would hang instead of failing.
        QCOMPARE(::mkfifo(QFile::encodeName(f.path("pipe.bmp")).constData(), 0600), 0);
        // Values that an early reset in OpenPicture would destroy; the checks at the end look for
        // both.
        f.s().IsWindowsBitmap = true;
        f.s().PictureFile = "before.bmp";

        QVERIFY(!OpenPicture(f.s(), f.host, f.path(name)));
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(f.host.messages[0].text,
                 QString("The file you seleted to be opened does not exist."));
        QCOMPARE(f.host.messages[0].title, QString("Warning!"));
        QCOMPARE(f.host.messages[0].icon, MessageIcon::Critical);
        QVERIFY(f.s().IsWindowsBitmap);
        QCOMPARE(f.s().PictureFile, QString("before.bmp"));
    }

    // The pixels of a large picture stay in its file, and the palette index behind them is
    // read on its own: a file that has lost its end meanwhile could not be read, which is
    // not the same as a picture that is not valid.
    void aLargePictureCutShortWhileOpeningCouldNotBeRead()
    {
        EngineFixture f;
        const QString path = f.path("large.bmp");
        writeFile(path, vantorFile(1024, 1100, counting(1024 * 1100)));
        // The file holds 1024 x 1100 pixel bytes and is cut to 1024 x 600, in the middle of the
        // pixels. The palette index behind them is therefore gone by the time it is read.
        HostCuttingTheFileShort host(path, 1024 * 600);
        f.s().PictureFile = "before.bmp";

        QVERIFY(!OpenPicture(f.s(), host, path, {.reading = PixelReading::AsWritten}));
        // The whole list is compared, so a second message, such as the one for an invalid bitmap,
        // would fail the test too.
        QCOMPARE(host.messageTexts(),
                 QStringList{"The file " + path +
                             " could not be read: the file has become shorter since it was "
                             "opened."});
        QCOMPARE(f.s().PictureFile, QString("before.bmp"));
    }

    void aFileOfAnotherKindIsRefused()
    {
        EngineFixture f;
        // Mixed case makes the kind Unknown, so the file is refused without the question asked for
        // Windows bitmaps.
        writeFile(f.path("x.bmp"), "Bm and more bytes");
        f.s().IsWindowsBitmap = true;
        f.s().PictureFile = "before.bmp";
        QVERIFY(!OpenPicture(f.s(), f.host, f.path("x.bmp")));
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(f.host.messages[0].text, QString("This file is not a valid bitmap file."));
        QCOMPARE(f.host.messages[0].icon, MessageIcon::Critical);
        QVERIFY(f.s().IsWindowsBitmap); // still the kind of the picture in memory
        QCOMPARE(f.s().PictureFile, QString("before.bmp"));
    }

    void aWindowsBitmapIsOpenedAfterYes()
    {
        EngineFixture f;
        // The header text is exactly 24 bytes long, the length of a palette file's header. It is
        // loaded first so that the test can find it again in the file written for the bitmap's
        // colours.
        writeFile(f.path("before.pal"), paletteFileBytes(QByteArray("header-of-palette-before")));
        f.s().PalettePath = f.path("before.pal");
        QVERIFY(LoadPalette(f.s(), f.host));
        const QByteArray pixels = counting(8);
        Palette colours = gradientPalette();
        // Four different values, so that the order of the colour bytes can be checked in the saved
        // file.
        colours[1] = {1, 2, 3, 4};
        // The negative height means the top row is stored first, and the lower-case type must be
        // kept as read as well.
        writeFile(f.path("std.bmp"),
                  windowsBitmapFile({.width = 4, .height = -2, .type = "bm"}, pixels, colours));

        f.host.answers = {MessageAnswer::Yes};
        QVERIFY(OpenPicture(f.s(), f.host, f.path("std.bmp")));
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(f.host.messages[0].text, QString("This file is a standard bitmap file.\r\n"
                                                  "Are you sure you want to open it."));
        QCOMPARE(f.host.messages[0].buttons, MessageButtons::YesNo);
        QCOMPARE(f.host.messages[0].icon, MessageIcon::Information);
        QCOMPARE(f.host.messages[0].title, QString());

        const State& s = f.s();
        QVERIFY(s.IsWindowsBitmap);
        QCOMPARE(s.BitmapHeader.FileType, QString("bm"));
        QCOMPARE(s.BitmapHeader.biHeight, -2); // kept as read
        QCOMPARE(s.BitmapHeader.biXPelsPerMeter, 2835);
        QCOMPARE(s.BitmapHeader.PaletteIndex, 0);
        QCOMPARE(s.BitmapHeader.PixelData, pixels + QByteArray(1, '\0'));
        QCOMPARE(s.PaletteTable, colours);
        QCOMPARE(s.BitmapHeader.ColourTable, colours);
        QVERIFY(s.PalettePath.endsWith("/bmp.pal"));
        const QByteArray saved = readFile(s.PalettePath);
        // The new palette file takes its header from the palette loaded before; a bitmap brings
        // colours but no such header.
        QCOMPARE(saved.first(24), QByteArray("header-of-palette-before"));
        // Entries take 4 bytes each after the header, so entry 1 starts at 24 + 4 = 28. Its red 1,
        // green 2, blue 3 and flags 4 are stored as blue, green, red, flags.
        QCOMPARE(saved.mid(24 + 4, 4), bytesOf({3, 2, 1, 4}));
    }

    // Only a state with a temporary folder keeps a Windows bitmap's colours in a file; an
    // empty folder never names the root folder's files.
    void aReadWithoutTemporaryFolderWritesNothing()
    {
        EngineFixture f;
        const Palette colours = gradientPalette(9);
        const QByteArray bitmap = windowsBitmapFile({}, counting(8), colours);
        writeFile(f.path("std.bmp"), bitmap);
        // One answer for each of the two openings below, the one from bytes and the one from the
        // file.
        f.host.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        const PictureOpening opened = openPicture(bitmap, f.host);
        QCOMPARE(std::get<Picture>(opened).ownColours(), std::optional<Palette>(colours));

        // A state of its own instead of the fixture's, so its temporary folder is empty.
        State s;
        QVERIFY(OpenPicture(s, f.host, f.path("std.bmp")));
        QCOMPARE(s.PaletteTable, colours);
        QVERIFY(s.PalettePath.isEmpty());
        QVERIFY(tempBitmapPath(s).isEmpty());
        QCOMPARE(f.host.messages.size(), 2); // the two questions, and no failed write
        // The folder still holds just the bitmap and the fixture's tmp folder, so no palette or
        // bitmap was written beside the picture.
        QCOMPARE(allEntries(f.folder()), (QStringList{"std.bmp", "tmp"}));
        QCOMPARE(allEntries(f.s().TempFolder), QStringList());
    }

    // Bitmaps of other layouts open after the same question, their colours become the
    // palette, and the bitmap written from them is the program's own layout of the picture.
    void otherPaletteLayoutsOpenAndAreWrittenInTheProgramsLayout_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<PaletteEntry>>("colours");
        QTest::addColumn<int>("pelsPerMeter"); // a 12-byte header has none
        const QList<PaletteEntry> two = distinctColours(2);
        QTest::newRow("OS/2 1.x, 1 bit")
            << paletteBitmapFile({.infoSize = 12, .bitCount = 1, .colours = two},
                                 packedRows({{0, 1, 0}, {1, 1, 0}}, 1))
            << two << 0;
        const QList<PaletteEntry> sixteen = distinctColours(16, 7);
        // The same pixels as the row above, compressed: 3, 0x01 is a run of three pixels taking 0
        // and 1 in turn, giving 0 1 0; 0, 0 ends the row; 0, 3 announces three single pixels, 1 1
        // 0, in two bytes; 0, 1 ends the bitmap. Both rows can therefore share one expected file.
        QTest::newRow("124-byte header, RLE4")
            << paletteBitmapFile(
                   {.infoSize = 124, .bitCount = 4, .compression = 2, .colours = sixteen},
                   bytesOf({3, 0x01, 0, 0, 0, 3, 0x11, 0x00, 0, 1}))
            << sixteen << 2835;
    }
    void otherPaletteLayoutsOpenAndAreWrittenInTheProgramsLayout()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<PaletteEntry>, colours);
        QFETCH(int, pelsPerMeter);
        EngineFixture f;
        writeFile(f.path("other.bmp"), file);
        f.host.answers = {MessageAnswer::Yes};
        QVERIFY(OpenPicture(f.s(), f.host, f.path("other.bmp")));
        QCOMPARE(f.host.messages.size(), 1); // the question only
        QVERIFY(f.s().IsWindowsBitmap);
        // Entries the bitmap does not define must be zero, not left over from an earlier palette.
        for (qsizetype i = 0; i < 256; ++i)
            QCOMPARE(f.s().PaletteTable[i], i < colours.size() ? colours[i] : PaletteEntry{});

        QVERIFY(WriteBitmap(f.s(), f.host, f.path("written.bmp")).ok);
        Palette table{};
        std::copy(colours.begin(), colours.end(), table.begin());
        // Whatever the layout read, the written file has one byte per pixel and 256 colours. Each
        // row of three pixels gets one zero byte to reach a multiple of 4. Only the resolution
        // differs between the rows, as it comes from the bitmap's header.
        QCOMPARE(
            readFile(f.path("written.bmp")),
            windowsBitmapFile({.width = 3, .height = 2, .clrUsed = 0, .pelsPerMeter = pelsPerMeter},
                              bytesOf({0, 1, 0, 0, 1, 1, 0, 0}), table));
    }

    void aZeroSizeImageMeansTheRowsSize()
    {
        EngineFixture f;
        // Windows bitmap rows are filled up to a multiple of 4 bytes, so 3 pixels take 4 and two
        // rows make the 8 expected below.
        writeFile(f.path("z.bmp"),
                  windowsBitmapFile({.width = 3, .height = 2, .sizeImageField = 0}, counting(8)));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("z.bmp")));
        QCOMPARE(f.s().BitmapHeader.biSizeImage, 8);
    }

    // The Windows bitmap kept in memory is still written as one: taken for a game picture,
    // its rows of a negative height would be dropped.
    void decliningAWindowsBitmapKeepsThePictureBefore()
    {
        EngineFixture f;
        const QByteArray first = windowsBitmapFile({.height = -2}, counting(8));
        writeFile(f.path("first.bmp"), first);
        writeFile(f.path("second.bmp"), windowsBitmapFile({}, counting(8, 100)));
        // No answer is queued, yet the opening must succeed: the test relies on what the recording
        // host answers by default.
        QVERIFY(OpenPicture(f.s(), f.host, f.path("first.bmp")));
        // A full copy, so the comparison after the refusal covers the whole state and not just
        // some fields.
        const State before = f.s();

        f.host.answers = {MessageAnswer::No};
        QVERIFY(!OpenPicture(f.s(), f.host, f.path("second.bmp")));
        QVERIFY(f.s() == before);
        // Writing from memory must give the first file byte for byte, which also proves that the
        // negative height and the row order survived.
        QVERIFY(WriteBitmap(f.s(), f.host, f.path("again.bmp")).ok);
        QCOMPARE(readFile(f.path("again.bmp")), first);
    }

    void progressIsReportedOnlyWhileConverting()
    {
        EngineFixture f;
        writeFile(f.path("big.bmp"), vantorFile(300, 200, counting(60000)));
        // Set so that the missing fit call below is due to the conversion and not to the option
        // being off.
        f.s().ResizeFit = true;
        f.host.converting = true;
        QVERIFY(OpenPicture(f.s(), f.host, f.path("big.bmp")));
        QCOMPARE(f.host.progress.totals, QList<std::int32_t>{60044});
        QCOMPARE(f.host.progress.openBytes, 60000 + 92); // the counts pass the total by 48
        QVERIFY(!f.host.calls.contains("fit:300x200"));  // the preview keeps its size

        // The opposite case with the same option: outside a conversion the preview is fitted to
        // the picture and no progress is reported.
        EngineFixture outside;
        writeFile(outside.path("big.bmp"), vantorFile(100, 50, counting(5000)));
        outside.s().ResizeFit = true;
        QVERIFY(OpenPicture(outside.s(), outside.host, outside.path("big.bmp")));
        QCOMPARE(outside.host.progress.calls, 0);
        QVERIFY(outside.host.calls.contains("fit:100x50"));
    }

    void aWindowsBitmapsProgressAddsUpToItsSize()
    {
        EngineFixture f;
        writeFile(f.path("w.bmp"), windowsBitmapFile({.width = 40, .height = 30}, counting(1200)));
        f.host.converting = true;
        QVERIFY(OpenPicture(f.s(), f.host, f.path("w.bmp")));
        // 1078 is the bytes before the pixels: 14 of file header, 40 of info header and 256 x 4 of
        // colour table. 40 is a multiple of 4, so the 30 rows need no padding and take 1200. Here
        // the reported bytes meet the total exactly, unlike those of a game picture.
        QCOMPARE(f.host.progress.totals, QList<std::int32_t>{1078 + 1200});
        QCOMPARE(f.host.progress.openBytes, 1078 + 1200);
    }
};

QTEST_GUILESS_MAIN(PictureReaderTest)
#include "picture_reader_test.moc"
