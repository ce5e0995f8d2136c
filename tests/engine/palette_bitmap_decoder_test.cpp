// Palette bitmaps of every layout widened to the program's 8-bit picture: each pixel's index
// where an image editor sees it, the file's own colour table, the record written back as the
// program's layout, and the broken ones refused with their reason.

#include "engine/bitmap_encoder.h"
#include "engine/messages.h"
#include "engine/palette_bitmap_decoder.h"
#include "engine/picture_pixels.h"
#include "support/picture_bytes.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

using Grid = QList<QList<int>>; // rows of indices, top row first

// Builds bitmap files in memory, decodes them, and checks either the resulting record or the
// reason for the refusal. The layout rows serve two tests: one compares the indices with the
// expected grid, the other compares the colours with what Qt's reader sees. Two more tests cover
// the program's own layout, which keeps its stored bytes, and a widened picture that is written
// out and read again. Grids are top row first while a positive height stores the bottom row first,
// so most rows are reversed on their way into the file.
Q_DECLARE_METATYPE(PaletteBitmapFields)
Q_DECLARE_METATYPE(Grid)

namespace {

// Works on its own copy, so the constant grids keep their order.
Grid reversed(Grid rows)
{
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// The record's indices by position, as pixelIndexAt gives them, top row first.
Grid indicesOf(const PictureRecord& r)
{
    Grid grid;
    // biHeight is negative for a picture stored top row first, so the count of rows is its
    // absolute value. These bounds keep x and y inside the picture, which the dereference below
    // relies on.
    for (int y = 0; y < std::abs(r.biHeight); ++y) {
        grid.append(QList<int>());
        for (int x = 0; x < r.biWidth; ++x)
            grid.last().append(*pixelIndexAt(r, true, x, y));
    }
    return grid;
}

QRgb rgbOf(const PaletteEntry& e)
{
    return qRgb(e.Red, e.Green, e.Blue);
}

// The file as the picture reader hands it over: its first bytes, then the rest.
std::variant<PictureRecord, PictureProblem> decodedInTwoParts(const QByteArray& file)
{
    // The minimum keeps first() and sliced() within a file shorter than 48 bytes; the second part
    // is then empty.
    const qsizetype headSize = std::min<qsizetype>(48, file.size());
    return decodeWindowsBitmap(file.first(headSize), file.sliced(headSize));
}

PictureRecord accepted(const std::variant<PictureRecord, PictureProblem>& decoded)
{
    // QVERIFY returns without a value and so cannot be used in a function that returns a record.
    // qFatal ends the whole test program instead, after naming the problem.
    if (const auto* problem = std::get_if<PictureProblem>(&decoded))
        qFatal("refused: %s", qPrintable(messages::pictureProblem(*problem)));
    return std::get<PictureRecord>(decoded);
}

PaletteBitmapFields fields(std::int32_t infoSize, std::int16_t bitCount, int colours,
                           std::int32_t width = 3, std::int32_t height = 2)
{
    PaletteBitmapFields f;
    f.infoSize = infoSize;
    f.bitCount = bitCount;
    f.width = width;
    f.height = height;
    // The 12-byte header goes with colour entries of three bytes, which cannot carry a fourth
    // value, so 0 is passed for it. Otherwise the later comparison of whole entries could not
    // hold.
    f.colours = distinctColours(colours, infoSize == 12 ? 0 : 0x11);
    return f;
}

// Each of these three grids contains the highest index its depth allows: 1, 15 and 255. Three
// pixels also leave part of each stored row as padding, which must not show up as pixels.
const Grid kOneBit{{1, 0, 1}, {0, 1, 1}};
const Grid kFourBits{{5, 15, 2}, {0, 9, 3}};
const Grid kEightBits{{200, 7, 9}, {1, 2, 255}};

} // namespace

class PaletteBitmapDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void everyPaletteLayoutGivesEachPixelItsIndex_data()
    {
        QTest::addColumn<PaletteBitmapFields>("layout");
        QTest::addColumn<QByteArray>("pixels");
        QTest::addColumn<Grid>("indices");
        const auto bottomUp = [](const Grid& top, int bits) {
            return packedRows(reversed(top), bits);
        };
        // Each header size is combined with the three depths, as the size decides where the colour
        // table begins.
        for (const std::int32_t size : {12, 16, 40, 52, 56, 64, 108, 124}) {
            QTest::addRow("%d-byte header, 1 bit", size)
                << fields(size, 1, 2) << bottomUp(kOneBit, 1) << kOneBit;
            QTest::addRow("%d-byte header, 4 bits", size)
                << fields(size, 4, 16) << bottomUp(kFourBits, 4) << kFourBits;
            QTest::addRow("%d-byte header, 8 bits", size)
                << fields(size, 8, 256) << bottomUp(kEightBits, 8) << kEightBits;
        }
        // With a height of -2 the rows are packed in the order they are seen, without the
        // reversal.
        PaletteBitmapFields topDown = fields(40, 4, 16, 3, -2);
        QTest::newRow("top row first") << topDown << packedRows(kFourBits, 4) << kFourBits;
        QTest::newRow("8 bits, 16 colours (the rest black)")
            << fields(124, 8, 16) << bottomUp({{15, 0, 3}, {1, 2, 14}}, 8)
            << Grid{{15, 0, 3}, {1, 2, 14}};
        // No 1-bit pixel can use entries 2 and 3, but they take up 8 bytes before the pixels and
        // must still arrive in the record's colour table.
        QTest::newRow("1 bit, 4 colours (more than it needs)")
            << fields(40, 1, 4) << bottomUp(kOneBit, 1) << kOneBit;
        // A decoder that worked out the start of the pixels from the header and table sizes would
        // begin six bytes too early here.
        PaletteBitmapFields gap = fields(40, 8, 256);
        gap.gapAfterTable = 6;
        QTest::newRow("pixels where bfOffBits says, past a gap")
            << gap << bottomUp(kEightBits, 8) << kEightBits;
        QTest::newRow("one pixel wide, 1 bit")
            << fields(40, 1, 2, 1, 3) << bottomUp({{1}, {0}, {1}}, 1) << Grid{{1}, {0}, {1}};
        // 32 one-bit pixels fill a four-byte word, so the last pixel is alone in the second. It is
        // the only 1 in the row, so losing it would show.
        QTest::newRow("33 pixels wide, 1 bit: a second word a row")
            << fields(40, 1, 2, 33, 1) << bottomUp({QList<int>(32, 0) << 1}, 1)
            << Grid{QList<int>(32, 0) << 1};

        PaletteBitmapFields rle8 = fields(40, 8, 256);
        rle8.compression = 1;
        // The codes fill the bottom row first. {0, 3, 1, 2, 255, 0} stores three pixels and a pad
        // byte, {0, 0} ends the line, {1, 200} and {2, 7} make 200, 7, 7, and {0, 1} ends the
        // picture.
        QTest::newRow("RLE8: stored pixels, end of line, runs, end of picture")
            << rle8 << bytesOf({0, 3, 1, 2, 255, 0, 0, 0, 1, 200, 2, 7, 0, 0, 0, 1})
            << Grid{{200, 7, 7}, {1, 2, 255}};
        PaletteBitmapFields delta = fields(40, 8, 256, 4, 3);
        delta.compression = 1;
        // {2, 5} draws two pixels and leaves x at 2. The delta {0, 2, 1, 1} moves one right and
        // one row up, to x 3, where {1, 9} draws. The pixels passed over and the whole top row
        // stay index 0.
        QTest::newRow("RLE8: a delta, and the picture ended early")
            << delta << bytesOf({2, 5, 0, 2, 1, 1, 1, 9, 0, 1})
            << Grid{{0, 0, 0, 0}, {0, 0, 0, 9}, {5, 5, 0, 0}};
        // {1, 0} comes when x is already 3, and {3, 7} starts at x 1 with room for two pixels
        // only. Runs that reach past the width are cut, whereas stored pixels that do so are
        // refused.
        QTest::newRow("RLE8: each row's padding coded too, cut at the width")
            << rle8 << bytesOf({0, 3, 1, 2, 255, 0, 1, 0, 0, 0, 1, 200, 3, 7, 0, 0, 0, 1})
            << Grid{{200, 7, 7}, {1, 2, 255}};
        PaletteBitmapFields rle4 = fields(40, 4, 16);
        rle4.compression = 2;
        // {3, 0x12} takes the two halves of its byte in turn: 1, 2, 1. The stored pixels 0x5F,
        // 0x20 give 5, 15, 2; they fill two bytes, so no pad byte follows.
        QTest::newRow("RLE4: a run of two indices in turn, stored nibbles")
            << rle4 << bytesOf({3, 0x12, 0, 0, 0, 3, 0x5F, 0x20, 0, 0, 0, 1})
            << Grid{{5, 15, 2}, {1, 2, 1}};
        PaletteBitmapFields rle4Odd = fields(40, 4, 16, 5, 1);
        rle4Odd.compression = 2;
        // Five nibbles need three bytes, so one pad byte follows 0x50. Without skipping it the end
        // code {0, 1} would be read one byte off.
        QTest::newRow("RLE4: stored nibbles padded to a whole word")
            << rle4Odd << bytesOf({0, 5, 0x12, 0x34, 0x50, 0, 0, 1}) << Grid{{1, 2, 3, 4, 5}};
    }
    void everyPaletteLayoutGivesEachPixelItsIndex()
    {
        QFETCH(PaletteBitmapFields, layout);
        QFETCH(QByteArray, pixels);
        QFETCH(Grid, indices);
        const QByteArray file = paletteBitmapFile(layout, pixels);
        const PictureRecord r = accepted(decodedInTwoParts(file));
        QCOMPARE(indicesOf(r), indices);
        // All 256 entries are compared: those the file has with their fourth byte, and those past
        // its table with a default entry.
        for (int i = 0; i < 256; ++i) {
            const PaletteEntry expected =
                i < layout.colours.size() ? layout.colours[i] : PaletteEntry{};
            QCOMPARE(r.ColourTable[i], expected);
        }
        // The record describes the program's layout of the picture, as it will be written.
        QVERIFY(isProgramBitmapLayout(r));
        QCOMPARE(r.biWidth, layout.width);
        // The sign is kept, so a picture stored top row first stays that way in the record.
        QCOMPARE(r.biHeight, layout.height);
        // The number of rows comes from the grid because layout.height can be negative. A width of
        // 33 gives 36 bytes a row.
        const std::int32_t rowsSize = std::int32_t(bitmapRowLength(layout.width)) * indices.size();
        QCOMPARE(r.biSizeImage, rowsSize);
        // One byte more than the rows is kept in PixelData, though biSizeImage does not count it.
        QCOMPARE(r.PixelData.size(), rowsSize + 1);
    }

    // Qt's own reader is a second opinion: where it reads the file, every pixel has the
    // colour it has here. Pixels the codes skip have no colour the format defines (Qt leaves
    // them as its buffer was; here they are index 0), so that picture is left out.
    void qtsReaderSeesTheSameColours_data() { everyPaletteLayoutGivesEachPixelItsIndex_data(); }
    void qtsReaderSeesTheSameColours()
    {
        QFETCH(PaletteBitmapFields, layout);
        QFETCH(QByteArray, pixels);
        if (QByteArrayView(QTest::currentDataTag()).contains("delta"))
            QSKIP("Pixels skipped by a delta have no defined colour.");
        const QByteArray file = paletteBitmapFile(layout, pixels);
        QBuffer buffer;
        buffer.setData(file);
        QImageReader reader(&buffer, "bmp");
        const QImage image = reader.read();
        // Qt may not support a layout that the decoder accepts. Such a row is skipped with Qt's
        // reason and not counted as a failure.
        if (image.isNull())
            QSKIP(qPrintable(QStringLiteral("Qt does not read it: ") + reader.errorString()));
        const PictureRecord r = accepted(decodePaletteBitmap(file));
        // A QImage's height is positive whichever row was stored first, hence the absolute value.
        QCOMPARE(image.size(), QSize(r.biWidth, std::abs(r.biHeight)));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), rgbOf(r.ColourTable[*pixelIndexAt(r, true, x, y)]));
        }
    }

    // The program's own layout is taken as stored: every byte biSizeImage counts, with the
    // row padding, the colour table and the header fields as the file has them.
    void theProgramsLayoutIsTakenAsStored()
    {
        // Two rows of three pixels with 9 as their padding, then two bytes that belong to no row.
        // All ten must come back, so the size cannot be recomputed from width and height, which
        // would give 8.
        const QByteArray stored = bytesOf({1, 2, 3, 9, 4, 5, 6, 9, 8, 8});
        const QByteArray file =
            windowsBitmapFile({.width = 3, .height = 2, .clrImportant = 7}, stored);
        const PictureRecord r = accepted(decodedInTwoParts(file));
        QCOMPARE(r.PixelData, stored + QByteArray(1, '\0'));
        QCOMPARE(r.biSizeImage, 10);
        QCOMPARE(r.biClrUsed, 256);
        QCOMPARE(r.biClrImportant, 7);
        QCOMPARE(r.biXPelsPerMeter, 2835);
        QCOMPARE(r.ColourTable, gradientPalette());
        // The height is positive, so the row stored second, 4, 5, 6, is the one on top.
        QCOMPARE(indicesOf(r), (Grid{{4, 5, 6}, {1, 2, 3}}));
    }

    // Written again, a widened picture is the program's own layout, which reads back in
    // place to the same pixels and colours.
    void aWidenedPictureIsWrittenInTheProgramsLayout()
    {
        PaletteBitmapFields rle4 = fields(40, 4, 16);
        rle4.compression = 2;
        const QByteArray file =
            paletteBitmapFile(rle4, bytesOf({3, 0x12, 0, 0, 0, 3, 0x5F, 0x20, 0, 0, 0, 1}));
        const PictureRecord r = accepted(decodePaletteBitmap(file));
        StreamedBitmap bitmap(r, true);
        QByteArray written;
        // The loop ends at the first empty group of pieces. The pieces are views that do not own
        // their bytes, so they are appended to `written` before next() is called again.
        for (auto pieces = bitmap.next(); !pieces.empty(); pieces = bitmap.next()) {
            for (const QByteArrayView piece : pieces)
                written += piece;
        }
        // 1078 is 14 bytes of file header, 40 of information header and 256 colours of 4 bytes.
        // The 8 are two rows of three pixels padded to four.
        QCOMPARE(written.size(), 1078 + 8);
        // The bottom row 1, 2, 1 comes first and each row ends in a zero pad byte; the compression
        // is gone.
        QCOMPARE(written.sliced(1078), bytesOf({1, 2, 1, 0, 5, 15, 2, 0}));
        const PictureRecord again = accepted(decodedInTwoParts(written));
        QCOMPARE(again.PixelData, r.PixelData);
        QCOMPARE(again.ColourTable, r.ColourTable);
    }

    void brokenAndOtherBitmapsAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("problem");
        const auto rle8 = [](const QByteArray& stream, std::int32_t width = 3,
                             std::int32_t height = 2) {
            PaletteBitmapFields f = fields(40, 8, 256, width, height);
            f.compression = 1;
            return paletteBitmapFile(f, stream);
        };
        // The column holds an int, so the enumerator is converted here and compared as a number in
        // the test.
        const auto row = [](const char* name, const QByteArray& file, PictureProblem problem) {
            QTest::newRow(name) << file << int(problem);
        };
        row("stored pixels past the end of the row", rle8(bytesOf({0, 4, 1, 2, 3, 4, 0, 1})),
            PictureProblem::RunsPastPicture);
        row("a delta past the picture", rle8(bytesOf({0, 2, 0, 3, 0, 1})),
            PictureProblem::RunsPastPicture);
        // From the start, two rows up is row 2 of a picture that has rows 0 and 1, so even the
        // nearest row outside is refused.
        row("a delta into the row after the last", rle8(bytesOf({0, 2, 1, 2, 0, 1})),
            PictureProblem::RunsPastPicture);
        // The two end-of-line codes alone are allowed, as accepted pictures also end their last
        // line. The run {1, 1} after them is what falls outside.
        row("a row more than the height", rle8(bytesOf({0, 0, 0, 0, 1, 1, 0, 1})),
            PictureProblem::RunsPastPicture);
        // Both rows are complete, yet without the end code {0, 1} the stream counts as cut short.
        row("no end of picture", rle8(bytesOf({3, 1, 0, 0, 3, 2, 0, 0})), PictureProblem::TooShort);
        row("stored pixels cut short", rle8(bytesOf({0, 3, 1, 2})), PictureProblem::TooShort);
        row("a delta cut short", rle8(bytesOf({0, 2, 1})), PictureProblem::TooShort);
        // The codes are well formed and end properly, so only comparing the declared size with the
        // few bytes present can refuse this file.
        row("32767 x 32767 from 4 compressed bytes", rle8(bytesOf({0, 0, 0, 1}), 32767, 32767),
            PictureProblem::MissingPixels);
        // The height is 2 but only one row is stored.
        row("uncompressed rows cut short",
            paletteBitmapFile(fields(40, 4, 16), packedRows({{1, 2, 3}}, 4)),
            PictureProblem::TooShort);
        PaletteBitmapFields topDownRle = fields(40, 8, 256, 3, -2);
        topDownRle.compression = 1;
        row("compressed top row first", paletteBitmapFile(topDownRle, bytesOf({0, 1})),
            PictureProblem::UnsupportedBitmap);
        // These rows are added directly because their names are formatted from the depth, while
        // `row` takes a finished name.
        for (const std::int16_t bits : {16, 24, 32}) {
            QTest::addRow("%d bits per pixel", bits)
                << paletteBitmapFile(fields(40, bits, 0), QByteArray(32, '\0'))
                << int(PictureProblem::TrueColourBitmap);
        }
        row("2 bits per pixel", paletteBitmapFile(fields(40, 2, 4), QByteArray(8, '\0')),
            PictureProblem::UnsupportedBitmap);
        // Compression 1 is meant for 8-bit pixels, so the depth and the compression have to be
        // checked as a pair.
        PaletteBitmapFields rle8AtFourBits = fields(40, 4, 16);
        rle8AtFourBits.compression = 1;
        row("RLE8 at 4 bits", paletteBitmapFile(rle8AtFourBits, bytesOf({0, 1})),
            PictureProblem::UnsupportedBitmap);
        PaletteBitmapFields bitFields = fields(40, 8, 256);
        bitFields.compression = 3;
        row("bit fields at 8 bits", paletteBitmapFile(bitFields, QByteArray(8, '\0')),
            PictureProblem::UnsupportedBitmap);
        row("a 20-byte information header",
            paletteBitmapFile(fields(20, 8, 0), QByteArray(8, '\0')),
            PictureProblem::UnsupportedBitmap);
        row("width 0", paletteBitmapFile(fields(124, 4, 16, 0, 2), QByteArray(8, '\0')),
            PictureProblem::BadDimensions);
        // The 12-byte header stores its sizes in 16 bits. Read as unsigned, 40000 is too large;
        // read as signed it would be -25536, which looks like a picture stored top row first.
        row("height 40000 in 16 bits", paletteBitmapFile(fields(12, 1, 2, 1, 40000), {}),
            PictureProblem::BadDimensions);
        QByteArray inside = paletteBitmapFile(fields(40, 8, 2), QByteArray(8, '\0'));
        // Offset 10 is bfOffBits. The two headers alone take 14 + 40 = 54 bytes, so 30 points into
        // them.
        qToLittleEndian(std::int32_t(30), inside.data() + 10);
        row("pixels inside the headers", inside, PictureProblem::PixelsInsideHeaders);
        QByteArray beyond = paletteBitmapFile(fields(40, 8, 2), QByteArray(8, '\0'));
        qToLittleEndian(std::int32_t(5000), beyond.data() + 10);
        row("pixels after the end of the file", beyond, PictureProblem::TooShort);
        // Only 86 of the 124 header bytes are left after the 14-byte file header.
        row("the information header cut short", paletteBitmapFile(fields(124, 8, 0), {}).first(100),
            PictureProblem::TooShort);
        // The program's own layout is held to its biSizeImage, and to its headers first.
        const auto programs = [](std::int32_t sizeImage, std::int32_t width = 3) {
            return windowsBitmapFile({.width = width, .height = 2, .sizeImageField = sizeImage},
                                     QByteArray(8, 'q'));
        };
        row("the program's layout, biSizeImage below its rows", programs(7),
            PictureProblem::MissingPixels);
        // The file holds 8 bytes of pixels, so 9 is the smallest size that passes its end.
        row("the program's layout, biSizeImage past the end", programs(9),
            PictureProblem::TooShort);
        // With the 1078 bytes before the pixels the file would be 2,147,484,078 bytes long, more
        // than the 2,147,483,647 a signed 32-bit field can hold. This reason must win over the
        // file being too short as well.
        row("the program's layout, biSizeImage past the written size field",
            programs(2'147'483'000), PictureProblem::TooLarge);
        // The file has two faults, and the expected reason fixes the order: missing header bytes
        // are reported before the width is judged.
        row("the program's layout cut in its colour table, width 0 as well",
            programs(8, 0).first(500), PictureProblem::TooShort);
    }
    void brokenAndOtherBitmapsAreRefusedWithTheReason()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, problem);
        const auto decoded = decodedInTwoParts(file);
        // Checked first because std::get throws when the variant holds a picture instead.
        QVERIFY(std::holds_alternative<PictureProblem>(decoded));
        QCOMPARE(int(std::get<PictureProblem>(decoded)), problem);
    }
};

QTEST_GUILESS_MAIN(PaletteBitmapDecoderTest)
#include "palette_bitmap_decoder_test.moc"
