// Which entries a picture leaves unused, and which entries share their colour.

#include "engine/palette_usage.h"
#include "support/entry_sets.h"
#include "support/picture_bytes.h"

#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

class PaletteUsageTest : public QObject {
    Q_OBJECT

private slots:
    // A 3 x 2 game picture, rows 7 7 1 and 7 2 7, each padded with a byte of 9.
    void thePaddingAndMissingBytesDecideWhatIsUsed_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QList<int>>("used");
        const QByteArray rows = bytesOf({7, 7, 1, 9, 7, 2, 7, 9});
        QTest::newRow("every byte stored") << rows << QList<int>{1, 2, 7};
        // The second row's last two pixels are not stored: they are drawn as index 0.
        QTest::newRow("bytes missing") << rows.left(5) << QList<int>{0, 1, 7};
    }
    void thePaddingAndMissingBytesDecideWhatIsUsed()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QList<int>, used);
        PictureRecord picture;
        picture.biWidth = 3;
        picture.biHeight = 2;
        picture.biSizeImage = 8;
        picture.PixelData = stored + '\0';
        const EntrySet unused = unusedEntries(picture, false);
        QCOMPARE(int(unused.count()), 256 - int(used.size()));
        for (int index : used)
            QVERIFY2(!unused[std::size_t(index)], qPrintable(QString::number(index)));
    }

    // Flags differ between the entries and are not part of the colour.
    void entriesWithTheSameColourAreShared()
    {
        Palette palette = gradientPalette();
        for (int i = 0; i < 256; ++i)
            palette[std::size_t(i)].Flags = std::uint8_t(i);
        QCOMPARE(entriesOf(sharedColourEntries(palette)), QList<int>{});
        palette[40] = {3, 252, 1, 0};    // entry 3's colour
        palette[41] = {200, 55, 100, 9}; // entry 200's colour
        palette[42] = {3, 252, 1, 0};
        QCOMPARE(entriesOf(sharedColourEntries(palette)), (QList<int>{3, 40, 41, 42, 200}));
    }
};

QTEST_GUILESS_MAIN(PaletteUsageTest)
#include "palette_usage_test.moc"
