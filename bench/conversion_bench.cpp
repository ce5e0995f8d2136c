// Converts a 640 x 480 and a 4096 x 4096 game picture with the engine and copies the
// same bytes file to file, and prints both times and their ratio. The copy is the floor:
// a conversion must read, rearrange and write what a copy moves inside the kernel.
//
//   conversion_bench [FOLDER]   (default: /dev/shm when present, else the temp folder)

#include "bench_host.h"
#include "engine/bitmap_writer.h"
#include "engine/picture_reader.h"
#include "run_statistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

using namespace brantel;

namespace {

// Lays out a 44-byte header, one byte a pixel and 24 zero bytes: 640 x 480 gives 307,200 pixel
// bytes in a file of 307,268. The product must fit 32 bits.
QByteArray gamePicture(std::int32_t width, std::int32_t height)
{
    const std::int32_t stored = width * height;
    QByteArray file(44 + stored + 24, '\0');
    std::memcpy(file.data(), "VNTR", 4);
    std::memcpy(file.data() + 20, &width, 4);
    std::memcpy(file.data() + 24, &height, 4);
    std::memcpy(file.data() + 40, &stored, 4);
    // The values run from 0 to 250 and repeat every 251 pixels: pixel 35 gets 245, pixel 36 gets
    // 252 % 251 = 1. At 4096 x 4096, i * 7 stays below 117,440,512, well inside an int.
    for (std::int32_t i = 0; i < stored; ++i)
        file[44 + i] = char(i * 7 % 251);
    return file;
}

// Times each call of `work` on its own, so a single slow run, such as a first one with cold
// caches, hardly moves the result.
template <typename Work> double medianMilliseconds(int runs, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(millisecondsSince(timer));
    }
    return median(times);
}

// The order matters: the copy reads the bitmap that the last timed conversion left behind.
void measure(const QString& folder, std::int32_t width, std::int32_t height, int runs)
{
    const QString source = folder + QStringLiteral("/picture.bmp");
    QFile out(source);
    if (!out.open(QIODevice::WriteOnly) || out.write(gamePicture(width, height)) < 0)
        qFatal("cannot write %s", qPrintable(source));
    // QFile buffers writes, so the picture must be closed before OpenPicture reads it by name.
    out.close();

    State s;
    s.TempFolder = folder;
    BenchHost host;
    const QString converted = folder + QStringLiteral("/converted.bmp");
    const double conversion = medianMilliseconds(runs, [&] {
        if (!OpenPicture(s, host, source) || !WriteBitmap(s, host, converted).ok)
            qFatal("conversion failed");
    });

    const std::filesystem::path from = QFile::encodeName(converted).toStdString();
    const std::filesystem::path to = QFile::encodeName(folder + "/copy.bmp").toStdString();
    // From the second run on copy.bmp exists, and without overwrite_existing copy_file would
    // throw.
    const double copy = medianMilliseconds(runs, [&] {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    });

    std::printf("%5d x %-5d  conversion %9.3f ms   copy %9.3f ms   ratio %5.2f\n", width, height,
                conversion, copy, conversion / copy);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1                    ? QString::fromLocal8Bit(argv[1])
                         : QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm")
                                                     : QDir::tempPath();
    // Holds the source and both outputs, and is deleted with them when main returns.
    QTemporaryDir folder(base + QStringLiteral("/conversion-bench-XXXXXX"));
    if (!folder.isValid())
        qFatal("cannot make a folder in %s", qPrintable(base));
    std::printf("median of several runs, in %s\n", qPrintable(base));
    measure(folder.path(), 640, 480, 201);
    // Has about 55 times the pixels of the small picture, so 21 runs still convert more data than
    // the 201 above.
    measure(folder.path(), 4096, 4096, 21);
    return 0;
}
