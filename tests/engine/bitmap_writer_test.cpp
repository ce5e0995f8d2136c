// Writing the picture in memory as a Windows bitmap: header values, row order and
// padding, the colour table, Windows bitmaps written back, progress, failed writes.

#include "engine/bitmap_writer.h"
#include "engine/picture_reader.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"
#include "support/picture_bytes.h"

#include <QtEndian>
#include <QtTest>

#include <optional>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Reads four bytes, lowest first, as a signed number. Nothing checks the range, so `offset + 4`
// must not exceed the size of `file`; the tests compare the size or the pixels first, and a failed
// QCOMPARE leaves the test before a field of an empty result is read.
std::int32_t field32(const QByteArray& file, int offset)
{
    return qFromLittleEndian<std::int32_t>(file.constData() + offset);
}
std::int16_t field16(const QByteArray& file, int offset)
{
    return qFromLittleEndian<std::int16_t>(file.constData() + offset);
}

// Bytes run 0 to 250 and start again. Because 251 is prime, the pattern doesn't line up with the
// row lengths used here: rows of 1024 bytes start 20 apart (1024 % 251), so swapped or shifted
// rows show up in a comparison.
QByteArray counting(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

// Opens `file` as a picture and writes it back; returns the bytes written.
QByteArray convert(EngineFixture& f, const QByteArray& file,
                   PixelReading reading = PixelReading::IntoMemory)
{
    // Both file names are fixed, so a second call with the same fixture replaces the files of the
    // first. A failed open or write gives an empty array, which a caller comparing two results has
    // to rule out first.
    writeFile(f.path("in.bmp"), file);
    if (!OpenPicture(f.s(), f.host, f.path("in.bmp"), {.reading = reading}))
        return {};
    const FileWriteResult written = WriteBitmap(f.s(), f.host, f.path("out.bmp"));
    return written.ok ? readFile(f.path("out.bmp")) : QByteArray();
}

// Large enough for the pixels to be left in the file when they are read as written.
constexpr int kLargeRows = 1100;

} // namespace

// Each test function builds its own EngineFixture, so no state passes from one to the next. Qt
// Test runs a function once for each row of its `_data` partner, and the column names there must
// match the QFETCH names.
class BitmapWriterTest : public QObject {
    Q_OBJECT

private slots:
    void theFixedHeaderOfAGamePicture()
    {
        EngineFixture f;
        const QByteArray out = convert(f, vantorFile(30, 10, counting(320), 5, 4));
        // 1078 is 14 bytes of file header, 40 of info header and 256 colours of 4 bytes. The 320
        // stored bytes are 10 rows of 30 pixels and 2 padding bytes, already a multiple of 4.
        QCOMPARE(out.size(), 1078 + 320);
        QCOMPARE(out.first(2), QByteArray("BM"));
        const QList<std::int32_t> fields32 = {field32(out, 2),  field32(out, 10), field32(out, 14),
                                              field32(out, 18), field32(out, 22), field32(out, 30),
                                              field32(out, 34), field32(out, 38), field32(out, 42),
                                              field32(out, 46), field32(out, 50)};
        QCOMPARE(fields32, (QList<std::int32_t>{1398, 1078, 40, 30, 10, 0, 320, 0, 0, 256, 256}));
        QCOMPARE(field16(out, 6), 0);
        QCOMPARE(field16(out, 8), 0);
        QCOMPARE(field16(out, 26), 1);
        QCOMPARE(field16(out, 28), 8); // one byte per pixel, whatever the picture carried
        // The record in memory now has the size of the written file but still holds the picture's
        // own 4 bits per pixel; the 8 is found only in the file.
        QCOMPARE(f.s().BitmapHeader.bfSize, 1398);
        QCOMPARE(f.s().BitmapHeader.biBitCount, 4);
        QCOMPARE(f.s().BitmapHeader.FileType, QString("BM"));
    }

    void storedRowsAreWrittenLastFirst_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QByteArray>("pixels");
        QTest::addColumn<int>("sizeImage");
        // Six bytes for 3x2 leave no stored padding, so each row gains one zero to reach 4 bytes,
        // and the second row comes out first.
        QTest::newRow("3x2 gets rows of 4 bytes") << vantorFile(3, 2, bytesOf({1, 2, 3, 4, 5, 6}))
                                                  << bytesOf({4, 5, 6, 0, 1, 2, 3, 0}) << 8;
        QTest::newRow("stored padding that fits is kept")
            << vantorFile(3, 2, bytesOf({1, 2, 3, 9, 4, 5, 6, 8}))
            << bytesOf({4, 5, 6, 8, 1, 2, 3, 9}) << 8;
        // Six bytes for 2x2 make rows of 3: two pixels and one padding byte. The written row needs
        // two padding bytes, so the stored 7 and 8 are dropped for zeros.
        QTest::newRow("stored padding that does not fit becomes zeros")
            << vantorFile(2, 2, bytesOf({1, 2, 7, 3, 4, 8})) << bytesOf({3, 4, 0, 0, 1, 2, 0, 0})
            << 8;
        // Nine stored bytes are more than the written row of 8, so the 9s are not carried over and
        // three zeros follow the five pixels.
        QTest::newRow("5 wide with 4 padding bytes")
            << vantorFile(5, 1, bytesOf({1, 2, 3, 4, 5, 9, 9, 9, 9}))
            << bytesOf({1, 2, 3, 4, 5, 0, 0, 0}) << 8;
        // Rows of 4 stored bytes, but the last row's padding is missing: it is written as 0.
        QTest::newRow("2x10 with 38 stored: the missing padding is 0")
            << vantorFile(2, 10, counting(38))
            << bytesOf({36, 37, 0,  0,  32, 33, 34, 35, 28, 29, 30, 31, 24, 25,
                        26, 27, 20, 21, 22, 23, 16, 17, 18, 19, 12, 13, 14, 15,
                        8,  9,  10, 11, 4,  5,  6,  7,  0,  1,  2,  3})
            << 40;
    }
    void storedRowsAreWrittenLastFirst()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QByteArray, pixels);
        QFETCH(int, sizeImage);
        EngineFixture f;
        const QByteArray out = convert(f, picture);
        QCOMPARE(out.mid(1078), pixels);
        QCOMPARE(field32(out, 34), sizeImage);
        QCOMPARE(field32(out, 2), 1078 + sizeImage);
        QCOMPARE(out.size(), 1078 + sizeImage);
    }

    void aPaddingAboveTenIsDropped()
    {
        EngineFixture f;
        // 64x64 needs 4096 bytes. The 1364 left over come to more than 21 for each row, above the
        // limit of ten, so the rows are taken as 64 bytes each with no gaps and the rest is
        // ignored.
        const QByteArray stored = counting(5460);
        const QByteArray out = convert(f, vantorFile(64, 64, stored));
        QCOMPARE(out.size(), 5174);
        QCOMPARE(field32(out, 2), 5174);
        QCOMPARE(out.mid(1078, 64), stored.mid(63 * 64, 64)); // the last of the first 4096 first
        QCOMPARE(out.right(64), stored.first(64));
        QCOMPARE(f.s().BitmapHeader.biSizeImage, 4096);
    }

    void theColourTableIsTheCurrentPalette()
    {
        EngineFixture f;
        f.s().PaletteTable = gradientPalette();
        // The first three values are written in reverse and the fourth stays in place, so {30, 20,
        // 10, 40} becomes 10, 20, 30, 40 in the file.
        f.s().PaletteTable[0] = {30, 20, 10, 40};
        const QByteArray first = convert(f, vantorFile(3, 2, counting(6)));
        QCOMPARE(first.mid(54, 4), bytesOf({10, 20, 30, 40}));

        // A second write with nothing changed must give the same bytes, which shows that writing
        // doesn't disturb the picture or palette it reads from.
        QVERIFY(WriteBitmap(f.s(), f.host, f.path("again.bmp")).ok);
        QCOMPARE(readFile(f.path("again.bmp")), first);

        f.s().PaletteTable[200] = {1, 2, 3, 4};
        QVERIFY(WriteBitmap(f.s(), f.host, f.path("recoloured.bmp")).ok);
        const QByteArray recoloured = readFile(f.path("recoloured.bmp"));
        QCOMPARE(recoloured.size(), first.size());
        QCOMPARE(recoloured.first(54), first.first(54));
        // Colour 200 lies 200 * 4 = 800 bytes into the table, which starts at 54. The header
        // before the table and the pixels from 1078 on must not change with it.
        QCOMPARE(recoloured.mid(54 + 800, 4), bytesOf({3, 2, 1, 4}));
        QCOMPARE(recoloured.mid(1078), first.mid(1078));
    }

    void aLongerFileIsReplacedWhole()
    {
        EngineFixture f;
        // The old file is far longer than the new 1086 bytes (1078 + 2 rows of 4), so any old tail
        // left behind would show in the size.
        writeFile(f.path("out.bmp"), QByteArray(100000, 'x'));
        QCOMPARE(convert(f, vantorFile(3, 2, counting(6))).size(), 1086);
        QCOMPARE(QDir(f.path("")).entryList(QDir::Files | QDir::Hidden).size(), 2); // no leftovers
    }

    void aStandardBitmapIsReproducedByteForByte()
    {
        EngineFixture f;
        // Rows of 5 pixels take 8 bytes, so three rows make 24. The comparison covers the headers,
        // colour table, padding and row order together.
        const QByteArray original = windowsBitmapFile({.width = 5, .height = 3}, counting(24));
        QCOMPARE(convert(f, original), original);
    }

    void aWindowsBitmapIsWrittenAsBMWithItsTrueSize()
    {
        EngineFixture f;
        const QByteArray original = windowsBitmapFile(
            {.width = 4, .height = -2, .fileSizeField = 0, .type = "bm"}, counting(8));
        const QByteArray out = convert(f, original);
        QCOMPARE(out.first(2), QByteArray("BM"));
        QCOMPARE(field32(out, 2), 1086);
        // Only the type and the size, bytes 0 to 5, may differ. The height of -2 is therefore
        // written back as it was, and the rows keep their stored order.
        QCOMPARE(out.mid(6), original.mid(6));
    }

    void progressAddsUpToTheFileWritten()
    {
        EngineFixture f;
        writeFile(f.path("in.bmp"), vantorFile(200, 250, counting(50000)));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("in.bmp")));
        QVERIFY(WriteBitmap(f.s(), f.host, f.path("out.bmp")).ok);
        // Without `converting` the write makes no progress calls at all; the same write is then
        // repeated with it set and must announce 50000 + 1078 bytes once.
        QCOMPARE(f.host.progress.calls, 0);

        f.host.converting = true;
        QVERIFY(WriteBitmap(f.s(), f.host, f.path("out.bmp")).ok);
        QCOMPARE(f.host.progress.totals, QList<std::int32_t>{51078});
        QCOMPARE(f.host.progress.writtenBytes, 51078);
    }

    // The second bar moves while a large picture is written, and never runs ahead of it:
    // a write cut short after 1.5 MiB has reported no more than that.
    void progressFollowsTheBytesAsTheyGoOut()
    {
        EngineFixture f;
        writeFile(f.path("in.bmp"), vantorFile(2048, 2048, counting(2048 * 2048)));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("in.bmp")));
        f.host.converting = true;

        bool written = true;
        {
            // 3 << 19 is 1572864 bytes, well short of the 4195382 the whole file needs. The inner
            // block ends the limit before the checks run.
            const FileSizeLimit cut(3 << 19);
            written = WriteBitmap(f.s(), f.host, f.path("out.bmp")).ok;
        }

        QVERIFY(!written);
        // The total is announced for the whole file even though the write fails on the way.
        QCOMPARE(f.host.progress.totals, QList<std::int32_t>{1078 + 2048 * 2048});
        QVERIFY(f.host.progress.writtenBytes > 0);
        QVERIFY(f.host.progress.writtenBytes <= 3 << 19);
    }

    void neverReadsPastTheStoredPixels()
    {
        EngineFixture f;
        // The record is filled by hand, without OpenPicture, so that `biSizeImage` can promise 32
        // bytes while `PixelData` holds only 11.
        PictureRecord& r = f.s().BitmapHeader;
        r.biWidth = 8;
        r.biHeight = 4;
        r.biSizeImage = 32;
        r.PixelData = bytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}); // ten stored, one zero
        QVERIFY(WriteBitmap(f.s(), f.host, f.path("out.bmp")).ok);
        const QByteArray out = readFile(f.path("out.bmp"));
        // Rows 3 and 2 lie wholly past the data and come out as 16 zeros, row 1 has just 9 and 10,
        // and row 0 is complete.
        QCOMPARE(out.mid(1078), QByteArray(16, '\0') + bytesOf({9, 10, 0, 0, 0, 0, 0, 0}) +
                                    bytesOf({1, 2, 3, 4, 5, 6, 7, 8}));
    }

    // Every layout of stored rows, in pictures large enough to be read a group of rows at a
    // time, gives the same bytes as the same picture written from memory.
    void aPictureLeftInItsFileIsWrittenAsFromMemory_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("leftInFile");
        const int h = kLargeRows;
        QTest::newRow("rows of the written length, not a whole number of groups")
            << vantorFile(1024, h, counting(1024 * h)) << true;
        QTest::newRow("stored padding that fits is kept")
            << vantorFile(1023, h, counting(1024 * h)) << true;
        // 1021 pixels and 2 padding bytes make stored rows of 1023, while written rows are 1024,
        // so the padding is replaced by three zeros.
        QTest::newRow("stored padding that does not fit becomes zeros")
            << vantorFile(1021, h, counting(1023 * h)) << true;
        QTest::newRow("the last row's padding is missing")
            << vantorFile(1022, h, counting(1024 * h - 2)) << true;
        // 1011 bytes a row would mean 11 of padding, one above the limit, so rows are read as 1000
        // bytes one after another.
        QTest::newRow("a padding above ten is dropped")
            << vantorFile(1000, h, counting(1011 * h)) << true;
        QTest::newRow("rows longer than a group is meant to be")
            << vantorFile(30001, 40, counting(30001 * 40)) << true;
        QTest::newRow("a small picture stays in memory")
            << vantorFile(30, 10, counting(320)) << false;
        QTest::newRow("a Windows bitmap is read into memory")
            << windowsBitmapFile({.width = 1024, .height = h}, counting(1024 * h)) << false;
    }
    void aPictureLeftInItsFileIsWrittenAsFromMemory()
    {
        QFETCH(QByteArray, picture);
        QFETCH(bool, leftInFile);
        EngineFixture f;
        const QByteArray fromMemory = convert(f, picture);
        // Needed because two failed conversions would both be empty and compare as equal.
        QVERIFY(!fromMemory.isEmpty());

        // Set only after the first conversion, so the byte count checked at the end belongs to the
        // second write alone.
        f.host.converting = true;
        QCOMPARE(convert(f, picture, PixelReading::AsWritten), fromMemory);
        // The pixels are in one place or the other: a picture left in its file has `PixelFile` set
        // and `PixelData` empty, and one in memory has the reverse.
        QCOMPARE(bool(f.s().BitmapHeader.PixelFile), leftInFile);
        QCOMPARE(f.s().BitmapHeader.PixelData.isEmpty(), leftInFile);
        QCOMPARE(f.s().BitmapHeader.PaletteIndex, picture.startsWith("VNTR") ? 7 : 0);
        QCOMPARE(f.host.progress.writtenBytes, fromMemory.size());
    }

    // A picture file cut short between being opened and being written: the write fails
    // in words that say so, and leaves neither a part of the picture nor a changed file.
    void aPictureFileCutShortMeanwhileIsNotWritten_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("a new file") << false;
        QTest::newRow("a file replaced") << true;
    }
    void aPictureFileCutShortMeanwhileIsNotWritten()
    {
        QFETCH(bool, targetExists);
        EngineFixture f;
        if (targetExists)
            writeFile(f.path("out.bmp"), "old contents");
        writeFile(f.path("in.bmp"), vantorFile(1024, kLargeRows, counting(1024 * kLargeRows)));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("in.bmp"), {.reading = PixelReading::AsWritten}));
        // Opened with AsWritten, the picture still has its pixels in this file, so cutting it to
        // 563200 bytes takes away rows that WriteBitmap has yet to read.
        QVERIFY(QFile::resize(f.path("in.bmp"), 1024 * kLargeRows / 2));

        const FileWriteResult result = WriteBitmap(f.s(), f.host, f.path("out.bmp"));

        QVERIFY(!result.ok);
        QVERIFY2(result.reason.contains("shorter"), qPrintable(result.reason));
        QCOMPARE(QFile::exists(f.path("out.bmp")), targetExists);
        if (targetExists)
            QCOMPARE(readFile(f.path("out.bmp")), QByteArray("old contents"));
        // Hidden files are counted too, so a temporary file left by the failed write would be
        // noticed. Only in.bmp and, if it existed before, out.bmp may remain.
        QCOMPARE(QDir(f.path("")).entryList(QDir::Files | QDir::Hidden).size(),
                 targetExists ? 2 : 1);
    }

    void aFailedWriteIsReportedAndLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "missing/out.bmp";
        QTest::newRow("a folder of that name") << "folder";
        QTest::newRow("disk full") << "old.bmp";
    }
    void aFailedWriteIsReportedAndLeavesTheOldFile()
    {
        QFETCH(QString, target);
        EngineFixture f;
        QDir().mkpath(f.path("folder"));
        writeFile(f.path("old.bmp"), "old contents");
        writeFile(f.path("in.bmp"), vantorFile(30, 10, counting(320)));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("in.bmp")));

        // Optional, since only the "disk full" row needs a limit: 1000 bytes, less than the 1398
        // of the finished file. It is lifted right after the write so that the checks run without
        // it.
        std::optional<FileSizeLimit> fullDisk;
        if (target == "old.bmp")
            fullDisk.emplace(1000);
        const FileWriteResult result = WriteBitmap(f.s(), f.host, f.path(target));
        fullDisk.reset();

        QVERIFY(!result.ok);
        QCOMPARE(result.path, f.path(target));
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(readFile(f.path("old.bmp")), QByteArray("old contents"));
        // The two are old.bmp and in.bmp; QDir::Files leaves out the directory `folder`.
        QCOMPARE(QDir(f.path("")).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(BitmapWriterTest)
#include "bitmap_writer_test.moc"
