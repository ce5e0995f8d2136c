// How long the palette editor takes to find the entries a large picture leaves unused,
// which it does once as it opens, and the entries that share a colour, which it does after
// every change. Run by hand: build-*/bench/palette_usage_bench.

#include "engine/palette_usage.h"

#include <QtTest>

using namespace brantel;

class PaletteUsageBench : public QObject {
    Q_OBJECT

private slots:
    // 8192 x 8192 game picture (64 MiB of pixels) using every index but 255.
    void unusedEntriesOfALargePicture()
    {
        PictureRecord picture;
        picture.biWidth = 8192;
        picture.biHeight = 8192;
        picture.biSizeImage = 8192 * 8192;
        picture.PixelData.resize(qsizetype(8192) * 8192 + 1);
        for (qsizetype i = 0; i < picture.PixelData.size(); ++i)
            picture.PixelData[i] = char(i % 255);
        EntrySet unused;
        QBENCHMARK
        {
            unused = unusedEntries(picture, false);
        }
        QCOMPARE(int(unused.count()), 1);
    }

    void sharedColourEntries()
    {
        Palette palette{};
        EntrySet shared;
        QBENCHMARK
        {
            shared = brantel::sharedColourEntries(palette);
        }
        QCOMPARE(int(shared.count()), 256);
    }
};

QTEST_GUILESS_MAIN(PaletteUsageBench)
#include "palette_usage_bench.moc"
