// Writes every sample picture as a bitmap into a folder, with the colours each pixel
// must decode to (red, green, blue per pixel, top row first) beside it, for decoders
// outside this program to check.

#include "support/sample_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace brantel;
using namespace brantel::testing;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: write_sample_bitmaps FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const Palette palette = samplePalette();
    for (const SamplePicture& sample : samplePictures()) {
        const QString base = folder + u'/' + QString(sample.name).replace(u' ', u'_');
        if (!convertSample(sample, folder, base + ".bmp"))
            return 1;
        QByteArray expected;
        for (int y = 0; y < sample.height; ++y)
            for (int x = 0; x < sample.width; ++x) {
                const PaletteEntry& e = palette[samplePixel(x, y)];
                expected.append(char(e.Red)).append(char(e.Green)).append(char(e.Blue));
            }
        QFile out(base + ".rgb");
        if (!out.open(QIODevice::WriteOnly) || out.write(expected) != expected.size())
            return 1;
    }
    return 0;
}
