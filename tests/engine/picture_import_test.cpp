// Putting an edited picture back: which bytes change for each row layout, how colours find
// their indices, and every reason a picture is refused.

#include "engine/picture_import.h"
#include "support/picture_bytes.h"

#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// A palette of distinct colours, except entry 200, which repeats entry 100's colour.
Palette targetPalette()
{
    // Red equals the index, so no two of these colours are alike before entry 200 is overwritten
    // below. Tests can therefore name a pixel by its index and still find that index again from
    // its colour.
    Palette palette;
    for (int i = 0; i < 256; ++i)
        palette[i] = {std::uint8_t(i), std::uint8_t(i ^ 0x5a), std::uint8_t(255 - i),
                      std::uint8_t(i % 7)};
    // The flags are set apart on purpose: entry 100 has 100 % 7 = 2 and entry 200 gets 3. A search
    // that took flags for part of the colour would not see the two as equal, and the expected
    // candidate counts would fail.
    palette[200] = {palette[100].Red, palette[100].Green, palette[100].Blue, 3};
    return palette;
}

// qRgb sets alpha to 255, so a table or pixel built from this colour counts as opaque and is not
// refused for transparency. The entry's flags are dropped.
QRgb colourOf(const Palette& palette, int index)
{
    return qRgb(palette[index].Red, palette[index].Green, palette[index].Blue);
}

// Table position i holds palette entry i, so an index means the same in the image and in the
// palette. Both 100 and 200 stay in the table, which lets an indexed image tell the two apart
// although they look the same.
QList<QRgb> tableOf(const Palette& palette)
{
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(colourOf(palette, i));
    return table;
}

// An indexed image in the target palette, pixels given row by row from the top.
QImage indexedImage(int width, int height, const QList<int>& indices)
{
    // `indices` must hold width x height values. The colour table has to be set before the pixels,
    // because QImage::setPixel ignores an index that lies outside the table of an indexed image.
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(tableOf(targetPalette()));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint(indices[y * width + x]));
    return image;
}

// A 2 x 2 indexed image of another colour table, pixels row by row from the top.
QImage withTable(const QList<QRgb>& table, const QList<int>& indices)
{
    // The indices are positions in `table`, not palette entries, and there must be four of them.
    // Pixel i goes to column i % 2 and row i / 2, so i = 2 is the left pixel of the lower row.
    QImage image(2, 2, QImage::Format_Indexed8);
    image.setColorTable(table);
    for (int i = 0; i < 4; ++i)
        image.setPixel(i % 2, i / 2, uint(indices[i]));
    return image;
}

// The same picture as true colour.
QImage trueColourImage(int width, int height, const QList<int>& indices)
{
    // The conversion leaves nothing but colours: a pixel of index 200 comes out identical to one
    // of index 100. Tests use this to force the lookup by colour.
    return indexedImage(width, height, indices).convertToFormat(QImage::Format_RGB32);
}

// The original's bytes with the stored pixel bytes replaced by `stored`.
QByteArray withStoredBytes(const QByteArray& original, const QByteArray& stored)
{
    // The pixel bytes start at offset 44. As many bytes are overwritten as are put in, so the
    // length stays the same and the palette index and tail keep their places.
    QByteArray expected = original;
    expected.replace(44, stored.size(), stored);
    return expected;
}

// A file longer than the picture: whatever follows the palette index stays too.
QByteArray original(int width, int height, const QByteArray& stored)
{
    // The 12 is the palette index that the layout test reads back.
    return vantorFile(width, height, stored, 12) + QByteArray("tail");
}

} // namespace

// rebuildGamePicture returns either a RebuiltPicture or an ImportRefusal, and the tests first
// check which of the two they got. Successful results are compared as whole files, so a change to
// any byte outside the pixels fails too. Qt Test runs each slot once per row of the `_data` slot
// with the same name.
class PictureImportTest : public QObject {
    Q_OBJECT

private slots:
    // Only the pixel positions the reader takes change; padding, header, trailer and tail stay.
    void replacesExactlyThePixelBytes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expected");
        // Markers for bytes that are not pixels. Neither value occurs among the original or edited
        // indices, so a pixel written to the wrong place, or a padding byte overwritten, shows up
        // in the comparison.
        const int E = 0xee, D = 0xdd;
        QTest::newRow("no padding")
            << 3 << 2 << bytesOf({1, 2, 3, 4, 5, 6}) << bytesOf({7, 8, 9, 10, 11, 12});
        // The padding per row is the stored bytes beyond width x height, divided by the height: (8
        // - 6) / 2 = 1. A row therefore takes 4 bytes and the second starts at byte 4.
        QTest::newRow("odd width, stored padding 1")
            << 3 << 2 << bytesOf({1, 2, 3, E, 4, 5, 6, E}) << bytesOf({7, 8, 9, E, 10, 11, 12, E});
        // (9 - 6) / 2 = 1.5 becomes 2, so rows are 5 bytes long and the second starts at byte 5.
        // Its pixels are bytes 5 to 7, which leaves one byte where two of padding would fit.
        QTest::newRow("padding 1.5 rounds to 2, last row's padding short")
            << 3 << 2 << bytesOf({1, 2, 3, E, E, 4, 5, 6, E})
            << bytesOf({7, 8, 9, E, E, 10, 11, 12, E});
        // (7 - 6) / 2 = 0.5 becomes 0. Together with the 1.5 above this pins rounding of halves to
        // the even number; rounding halves up would give rows of 4 bytes and move the second row.
        QTest::newRow("padding 0.5 rounds to 0: the odd byte is no pixel")
            << 3 << 2 << bytesOf({1, 2, 3, 4, 5, 6, D}) << bytesOf({7, 8, 9, 10, 11, 12, D});
        // 24 stored bytes for 4 pixels in 2 rows: (24 - 4) / 2 = 10, the largest padding still
        // taken as part of a row.
        QByteArray ten =
            bytesOf({1, 2}) + QByteArray(10, char(E)) + bytesOf({3, 4}) + QByteArray(10, char(E));
        QByteArray tenAfter =
            bytesOf({7, 8}) + QByteArray(10, char(E)) + bytesOf({9, 10}) + QByteArray(10, char(E));
        QTest::newRow("padding of exactly 10 describes rows") << 2 << 2 << ten << tenAfter;
        // 30 stored bytes give (30 - 4) / 2 = 13. Above 10 the rows are taken to follow each other
        // without gaps, so the four pixels are bytes 0 to 3 and the other 26 must stay.
        QTest::newRow("padding above 10: the first width x height bytes are the pixels")
            << 2 << 2 << bytesOf({1, 2, 3, 4}) + QByteArray(26, char(D))
            << bytesOf({7, 8, 9, 10}) + QByteArray(26, char(D));
    }
    void replacesExactlyThePixelBytes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        const QByteArray before = original(width, height, stored);
        // The new indices count up from 7, so they differ from the original ones (1 to 6 at most)
        // and from each other. A pixel left alone or put in another's place cannot pass.
        QList<int> edited;
        for (int i = 0; i < width * height; ++i)
            edited.append(7 + i);

        // Both ways to an index must give the same file: indices taken over from an indexed image,
        // and indices found by colour. That works here because none of the indices used, 7 to 12,
        // shares its colour.
        for (const QImage& image :
             {indexedImage(width, height, edited), trueColourImage(width, height, edited)}) {
            const auto result = rebuildGamePicture(before, image, targetPalette());
            QVERIFY(std::holds_alternative<RebuiltPicture>(result));
            QCOMPARE(std::get<RebuiltPicture>(result).bytes, withStoredBytes(before, expected));
        }
    }

    // Pixels of rows the stored bytes do not reach read as index 0; only 0 can be kept.
    void pixelsBeyondTheStoredBytesCanOnlyBeIndexZero()
    {
        // 1 x 10 with 16 stored bytes: the padding rounds to 1, so rows 8 and 9 lie past them.
        const QByteArray before = original(1, 10, QByteArray(16, char(5)));
        // Despite the name, the first eight pixels are 9; the two zeros are rows 8 and 9. They
        // match what those rows read as, so there is nothing to store for them.
        QList<int> zeros{9, 9, 9, 9, 9, 9, 9, 9, 0, 0};
        const auto kept = rebuildGamePicture(before, indexedImage(1, 10, zeros), targetPalette());
        QVERIFY(std::holds_alternative<RebuiltPicture>(kept));
        // Rows are 2 bytes long, so the pixels are the even offsets 0 to 14 and get the 9. The 5
        // at each odd offset is padding and stays.
        QCOMPARE(
            std::get<RebuiltPicture>(kept).bytes,
            withStoredBytes(before, bytesOf({9, 5, 9, 5, 9, 5, 9, 5, 9, 5, 9, 5, 9, 5, 9, 5})));

        QList<int> painted = zeros;
        painted[9] = 4;
        const auto refused =
            rebuildGamePicture(before, indexedImage(1, 10, painted), targetPalette());
        QVERIFY(std::holds_alternative<ImportRefusal>(refused));
        const ImportRefusal& r = std::get<ImportRefusal>(refused);
        QCOMPARE(r.reason, ImportRefusal::Reason::BeyondStoredBytes);
        // Row 8 is also past the stored bytes but still 0, so it does not count; the painted row 9
        // does.
        QCOMPARE(r.pixelCount, 1);
        QCOMPARE(r.firstPixel, QPoint(0, 9));
    }

    // The indices an editor kept, or the colours it saved, come back as the same indices: a
    // pixel that still has the colour of the original's entry at its place keeps that entry,
    // whatever the editor did to the palette; a changed one takes the first entry of its
    // colour, and is counted when other entries have that colour too.
    void findsEachPixelsIndex_data()
    {
        // `stored` holds the original's indices, `expected` those after the import.
        // `severalCandidates` counts changed pixels whose colour more than one entry has, where
        // the choice of the first entry may not be the one meant.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QImage>("edited");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<int>("severalCandidates");
        // Entries 100 and 200 share a colour.
        const QByteArray before = bytesOf({1, 2, 3, 4});
        const QList<int> pixels{100, 200, 0, 255};
        // With the same table there is no search by colour: index 200 stays 200, and nothing is
        // ambiguous.
        QTest::newRow("the target's own table: indices as they are")
            << before << indexedImage(2, 2, pixels) << QList<int>{100, 200, 0, 255} << 0;
        // None of the original's entries 1 to 4 has the colour now at its place, so all four
        // pixels are looked up. The first two both have the colour of entries 100 and 200 and both
        // get 100, which makes the count 2.
        QTest::newRow("true colour, changed: the first entry of each colour")
            << before << trueColourImage(2, 2, pixels) << QList<int>{100, 100, 0, 255} << 2;
        QTest::newRow("true colour with an opaque alpha channel, changed")
            << before << indexedImage(2, 2, pixels).convertToFormat(QImage::Format_ARGB32)
            << QList<int>{100, 100, 0, 255} << 2;

        // An editor that sorted the palette the other way round and dropped unused entries.
        const Palette target = targetPalette();
        // The pixels point at table positions 3, 2, 1, 0, which are the colours of entries 100,
        // 17, 0 and 255. Taking the positions for palette indices would store 3, 2, 1, 0 instead.
        const QImage reordered = withTable({colourOf(target, 255), colourOf(target, 0),
                                            colourOf(target, 17), colourOf(target, 100)},
                                           {3, 2, 1, 0});
        QTest::newRow("reordered, shortened table, changed: by colour")
            << before << reordered << QList<int>{100, 17, 0, 255} << 1;

        // The original uses both twins, while the edited image holds their common colour at each
        // of the three places. Getting 200, 100, 200 back is possible only by looking at the
        // original's entry first; a plain search would turn each 200 into 100.
        const QByteArray duplicates = bytesOf({200, 100, 200, 5});
        const QList<int> sameColours{100, 100, 100, 5};
        QTest::newRow("true colour, unchanged") << duplicates << trueColourImage(2, 2, sameColours)
                                                << QList<int>{200, 100, 200, 5} << 0;
        QTest::newRow("opaque alpha, unchanged")
            << duplicates << indexedImage(2, 2, sameColours).convertToFormat(QImage::Format_ARGB32)
            << QList<int>{200, 100, 200, 5} << 0;
        // As an editor rewrites the palette: the colours used, each once.
        QTest::newRow("a palette of the used colours only, unchanged")
            << duplicates << withTable({colourOf(target, 5), colourOf(target, 100)}, {1, 1, 1, 0})
            << QList<int>{200, 100, 200, 5} << 0;
        // The first pixel keeps 200 because the colour there is unchanged. The second had entry 1
        // and now has the shared colour, so it gets 100 and is the one pixel counted.
        QTest::newRow("one pixel changed to a colour of two entries")
            << bytesOf({200, 1, 2, 3}) << trueColourImage(2, 2, {100, 100, 2, 3})
            << QList<int>{200, 100, 2, 3} << 1;
        QTest::newRow("one pixel changed to a colour of one entry")
            << bytesOf({200, 1, 2, 3}) << trueColourImage(2, 2, {100, 9, 2, 3})
            << QList<int>{200, 9, 2, 3} << 0;
    }
    void findsEachPixelsIndex()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QImage, edited);
        QFETCH(QList<int>, expected);
        QFETCH(int, severalCandidates);
        const QByteArray before = original(2, 2, stored);
        const auto result = rebuildGamePicture(before, edited, targetPalette());
        QVERIFY(std::holds_alternative<RebuiltPicture>(result));
        // Indices above 127 do not fit a signed char as a number, but the cast keeps their bit
        // pattern, so 200 is compared as byte 200.
        QByteArray indices;
        for (int index : expected)
            indices.append(char(index));
        QCOMPARE(std::get<RebuiltPicture>(result).bytes, withStoredBytes(before, indices));
        QCOMPARE(std::get<RebuiltPicture>(result).severalCandidates, severalCandidates);
    }

    void refusesWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QImage>("edited");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("pixelCount");
        QTest::addColumn<QPoint>("firstPixel");
        using R = ImportRefusal::Reason;
        // These two fit together and would be accepted. Most rows below swap one of them for a bad
        // one, so the refusal can come from that side alone.
        const QByteArray good = original(2, 2, bytesOf({1, 2, 3, 4}));
        const QImage fine = indexedImage(2, 2, {1, 2, 3, 4});

        QTest::newRow("a Windows bitmap as the original")
            << windowsBitmapFile({}, QByteArray(8, 1)) << fine << int(R::NotAGamePicture) << 0
            << QPoint();
        // 47 bytes are the 44 before the pixels and three of the four pixels; the last pixel and
        // everything behind it are gone.
        QTest::newRow("an original cut short")
            << good.first(47) << fine << int(R::InvalidOriginal) << 0 << QPoint();
        QTest::newRow("an original of width 0") << vantorFile(0, 2, bytesOf({1, 2})) << fine
                                                << int(R::InvalidOriginal) << 0 << QPoint();
        // A refusal that concerns the whole picture reports 0 pixels and a default point. Since
        // QPoint() equals (0, 0), the count is what tells it from a refusal at the top left pixel.
        QTest::newRow("wider than the original") << good << indexedImage(3, 2, {1, 2, 3, 4, 5, 6})
                                                 << int(R::SizeDiffers) << 0 << QPoint();
        QTest::newRow("higher than the original")
            << good << indexedImage(2, 1, {1, 2}) << int(R::SizeDiffers) << 0 << QPoint();

        // The entry with red 1 has green 1 ^ 0x5a = 91, so the colour 1, 2, 3 is not in the
        // palette. Of the two pixels, (1, 0) is the first because rows are gone through from the
        // top.
        QImage offPalette = trueColourImage(2, 2, {1, 2, 3, 4});
        offPalette.setPixel(1, 0, qRgb(1, 2, 3));
        offPalette.setPixel(0, 1, qRgb(1, 2, 3));
        QTest::newRow("colours the palette lacks")
            << good << offPalette << int(R::NotInPalette) << 2 << QPoint(1, 0);

        QImage seeThrough =
            trueColourImage(2, 2, {1, 2, 3, 4}).convertToFormat(QImage::Format_ARGB32);
        // The colour stays that of entry 3 and just the alpha drops to 254, so the row fails for
        // its opacity and shows that almost opaque is not enough.
        seeThrough.setPixel(0, 1,
                            qRgba(qRed(seeThrough.pixel(0, 1)), qGreen(seeThrough.pixel(0, 1)),
                                  qBlue(seeThrough.pixel(0, 1)), 254));
        QTest::newRow("a pixel not fully opaque")
            << good << seeThrough << int(R::NotOpaque) << 1 << QPoint(0, 1);

        // Only the pixel at (1, 1) uses entry 4. Its index equals the original's, so the row also
        // shows that an unchanged index does not save a pixel whose table entry is transparent.
        QImage clearEntry = indexedImage(2, 2, {1, 2, 3, 4});
        clearEntry.setColor(4, qRgba(0, 0, 0, 0));
        QTest::newRow("an indexed pixel whose table entry is transparent")
            << good << clearEntry << int(R::NotOpaque) << 1 << QPoint(1, 1);

        // 1 x 10 with 16 stored bytes: rows 8 and 9 lie past them. Of several kinds of pixel
        // refused, the first of these is said: not opaque, not in the palette, past the bytes.
        const QByteArray short10 = original(1, 10, QByteArray(16, char(5)));
        // Row 9 with index 4 is the pixel past the stored bytes and remains so in all three rows
        // built from this image. Row 8 is 0 and does no harm.
        QImage pastTheBytes = trueColourImage(1, 10, {5, 5, 5, 5, 5, 5, 5, 5, 0, 4})
                                  .convertToFormat(QImage::Format_ARGB32);
        pastTheBytes.setPixel(0, 6, qRgb(1, 2, 3));
        QTest::newRow("past the bytes and not in the palette")
            << short10 << pastTheBytes << int(R::NotInPalette) << 1 << QPoint(0, 6);
        // QImage copies share their data until one is written to, so painting here leaves
        // pastTheBytes as it was for the last row.
        QImage everyKind = pastTheBytes;
        everyKind.setPixel(0, 7, qRgba(0, 0, 0, 128));
        // Painted after row 7 but higher up: the first pixel reported must be row 2. The count of
        // 2 covers the pixels that are not opaque, without the one off the palette in row 6 or the
        // one past the bytes.
        everyKind.setPixel(0, 2, qRgba(9, 9, 9, 0));
        QTest::newRow("every kind")
            << short10 << everyKind << int(R::NotOpaque) << 2 << QPoint(0, 2);
        // Row 6 gets row 5's colour back, entry 5, so the pixel in row 9 is the one fault left and
        // its reason is no longer hidden by the others.
        pastTheBytes.setPixel(0, 6, pastTheBytes.pixel(0, 5));
        QTest::newRow("past the bytes only")
            << short10 << pastTheBytes << int(R::BeyondStoredBytes) << 1 << QPoint(0, 9);
    }
    void refusesWithTheReason()
    {
        // This local hides the helper function original() for the rest of the method.
        QFETCH(QByteArray, original);
        QFETCH(QImage, edited);
        QFETCH(int, reason);
        QFETCH(int, pixelCount);
        QFETCH(QPoint, firstPixel);
        const auto result = rebuildGamePicture(original, edited, targetPalette());
        QVERIFY(std::holds_alternative<ImportRefusal>(result));
        const ImportRefusal& r = std::get<ImportRefusal>(result);
        QCOMPARE(int(r.reason), reason);
        QCOMPARE(r.pixelCount, qsizetype(pixelCount));
        QCOMPARE(r.firstPixel, firstPixel);
    }

    // The sentence says how many pixels and where the first is, in the user's terms.
    void theRefusalTellsWhatAndWhere()
    {
        // Three of the four pixels are off the palette, more than half, which brings in the extra
        // sentences about a wrong palette. The single pixel below is one of four and gets the
        // plain sentence.
        QImage offPalette = trueColourImage(2, 2, {1, 2, 3, 4});
        for (const QPoint p : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            offPalette.setPixel(p, qRgb(1, 2, 3));
        const auto result =
            rebuildGamePicture(original(2, 2, bytesOf({1, 2, 3, 4})), offPalette, targetPalette());
        QCOMPARE(importRefusalText(std::get<ImportRefusal>(result), "orig/a.bmp", "pal/12.pal",
                                   "--palette FILE"),
                 "Pixels whose colour is not in the palette pal/12.pal: 3, the first at x 1, y 0 "
                 "from the top left (red 1, green 2, blue 3). Most of its pixels are not in that "
                 "palette: the picture was probably converted with another palette than "
                 "pal/12.pal. Choose the palette the conversion used: --palette FILE.");
        QImage onePixelOff = trueColourImage(2, 2, {1, 2, 3, 4});
        onePixelOff.setPixel(1, 1, qRgb(1, 2, 3));
        const auto fewOff =
            rebuildGamePicture(original(2, 2, bytesOf({1, 2, 3, 4})), onePixelOff, targetPalette());
        QCOMPARE(importRefusalText(std::get<ImportRefusal>(fewOff), "orig/a.bmp", "pal/12.pal",
                                   "--palette FILE"),
                 "Pixels whose colour is not in the palette pal/12.pal: 1, the first at x 1, y 1 "
                 "from the top left (red 1, green 2, blue 3).");

        // Both sizes have to be in the refusal itself, since importRefusalText gets no picture.
        // The palette's name and the option stay empty because this sentence uses neither.
        const auto size = rebuildGamePicture(original(2, 2, bytesOf({1, 2, 3, 4})),
                                             indexedImage(1, 2, {1, 2}), targetPalette());
        QCOMPARE(importRefusalText(std::get<ImportRefusal>(size), "orig/a.bmp", {}, {}),
                 "The edited picture is 1 x 2 pixels; the original orig/a.bmp is 2 x 2.");
    }

    void theLayoutGivesThePaletteIndexAndRowLength()
    {
        const auto layout = gamePictureLayout(original(3, 2, bytesOf({1, 2, 3, 0, 4, 5, 6, 0})));
        QVERIFY(std::holds_alternative<GamePictureLayout>(layout));
        const GamePictureLayout& l = std::get<GamePictureLayout>(layout);
        QCOMPARE(l.paletteIndex, 12);
        QCOMPARE(l.rowLength, 4);
        // Row 1 starts one row length of 4 after the first pixel byte at 44, and column 2 adds 2:
        // byte 50 of the file, not of the stored pixels.
        QCOMPARE(l.offsetOf(2, 1), 44 + 4 + 2);
    }
};

// QImage works without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(PictureImportTest)
#include "picture_import_test.moc"
