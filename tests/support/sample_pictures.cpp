/*
 * Builds picture files from a position formula and puts them through the engine's open and write
 * steps. Pixels and palette are computed by pure functions, so expected values can be recomputed
 * instead of stored. Each conversion gets its own state and host.
 */
#include "sample_pictures.h"

#include "engine/bitmap_writer.h"
#include "engine/picture_reader.h"
#include "picture_bytes.h"
#include "recording_host.h"

namespace brantel::testing {

QList<SamplePicture> samplePictures()
{
    return {
        {"1x1", 1, 1, 0},
        {"3x2", 3, 2, 0},
        {"5x3 padding 1", 5, 3, 1},
        {"6x4 padding 2", 6, 4, 2},
        {"7x5 padding 3", 7, 5, 3},
        {"30x10 padding 2", 30, 10, 2},
        {"33x7 padding 5", 33, 7, 5},
        {"64x64", 64, 64, 0},
        {"17x9 with 200 bytes after the rows", 17, 9, 0, 200},
    };
}

std::uint8_t samplePixel(int x, int y)
{
    // The product term keeps rows from being shifted copies of each other; (63, 63) gives 6363 %
    // 256 = 219.
    return std::uint8_t((x * 7 + y * 31 + x * y) % 256);
}

Palette samplePalette()
{
    Palette palette;
    // The first component equals the index, keeping entries distinct though the second wraps: 86
    // gives 2.
    for (int i = 0; i < 256; ++i)
        palette[i] = {std::uint8_t(i), std::uint8_t((i * 3) % 256), std::uint8_t(255 - i), 0};
    return palette;
}

bool convertSample(const SamplePicture& sample, const QString& folder, const QString& bitmapPath)
{
    QByteArray stored;
    for (int y = 0; y < sample.height; ++y) {
        for (int x = 0; x < sample.width; ++x)
            stored.append(char(samplePixel(x, y)));
        stored.append(QByteArray(sample.storedPadding, char(0xEE)));
    }
    stored.append(QByteArray(sample.trailingBytes, char(0xDD)));
    const QString picturePath = folder + QStringLiteral("/sample.bmp");
    writeFile(picturePath, vantorFile(sample.width, sample.height, stored));

    State s;
    s.TempFolder = folder;
    s.PaletteTable = samplePalette();
    RecordingHost host;
    // Writing runs only after a successful open, and a message box fails the sample even if both
    // succeed.
    return OpenPicture(s, host, picturePath) && WriteBitmap(s, host, bitmapPath).ok &&
           host.messages.isEmpty();
}

} // namespace brantel::testing
