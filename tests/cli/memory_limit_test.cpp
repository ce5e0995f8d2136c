// The tool under a limit on its memory: pictures of any size are converted a few rows at a
// time, a palette list is read as far as it declares, and a file that needs more memory
// than there is fails alone.

#include "cli_fixture.h"
#include "support/edited_pictures.h"
#include "support/picture_bytes.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

using namespace brantel::testing;

namespace {

// AddressSanitizer reserves terabytes of address space for its own bookkeeping.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceIsSanitizers = true;
#else
constexpr bool kAddressSpaceIsSanitizers = false;
#endif

constexpr qint64 kMiB = 1024 * 1024;

// A game picture whose pixels are all index 0, stored as a hole in the file: it takes no
// room on the disk whatever its size.
void writeSparsePicture(const QString& path, int width, int height)
{
    const QByteArray small = vantorFile(width, height, {});
    const qint64 stored = qint64(width) * height;
    QByteArray head = small.left(44);
    qToLittleEndian(std::int32_t(stored), head.data() + 40);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(head);
    QVERIFY(file.seek(44 + stored));
    file.write(small.mid(44));
}

// The width and height an 8-bit palette PNG's header gives.
QSize pngSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(26);
    if (!head.startsWith("\x89PNG") || head.mid(12, 4) != "IHDR" || head.mid(24, 2) != "\x08\x03")
        return {};
    return QSize(qFromBigEndian<qint32>(head.constData() + 16),
                 qFromBigEndian<qint32>(head.constData() + 20));
}

} // namespace

class MemoryLimitTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (kAddressSpaceIsSanitizers)
            QSKIP("An address-space limit leaves AddressSanitizer no room.");
    }

    // 200 MiB of address space, the tool's threads and libraries included, for pictures
    // of 1 GiB and three of 256 MiB at once.
    void aPngIsWrittenInPiecesOfThePicture_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("pictures");
        QTest::newRow("the largest picture") << 32767 << 1;
        QTest::newRow("three at once") << 16384 << 3;
    }
    void aPngIsWrittenInPiecesOfThePicture()
    {
        QFETCH(int, side);
        QFETCH(int, pictures);
        CliFixture f;
        f.folder("out");
        f.write("p.pal", paletteFileBytes());
        QStringList arguments{
            "convert", "--quiet", "--format",  "png",  "-j", QString::number(pictures),
            "-o",      "out",     "--palette", "p.pal"};
        for (int i = 0; i < pictures; ++i) {
            const QString name = QStringLiteral("big%1.bmp").arg(i);
            writeSparsePicture(f.path(name), side, side);
            arguments << name;
        }

        const CliResult r = f.runWithMemoryLimit(arguments, 200 * kMiB);

        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        for (int i = 0; i < pictures; ++i)
            QCOMPARE(pngSize(f.path(QStringLiteral("out/big%1.png").arg(i))), QSize(side, side));
    }

    // The facts of a picture are in its header, whatever its size.
    void infoReadsNoPixels()
    {
        CliFixture f;
        writeSparsePicture(f.path("big.bmp"), 32767, 32767);
        const CliResult r = f.runWithMemoryLimit({"info", "--json", "big.bmp"}, 200 * kMiB);
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("\"width\": 32767"), r.out.constData());
    }

    // A Windows bitmap is read into memory whole: one of 400 MB cannot be, under 200 MiB.
    // It fails alone, said on its own line, on whichever worker it was.
    void aFileThatNeedsMoreMemoryThanThereIsFailsAlone_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one worker") << 1;
        QTest::newRow("three workers") << 3;
    }
    void aFileThatNeedsMoreMemoryThanThereIsFailsAlone()
    {
        QFETCH(int, jobs);
        CliFixture f;
        f.folder("out");
        f.write("p.pal", paletteFileBytes());
        f.write("a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("c.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        constexpr int side = 20000;
        BitmapFields fields;
        fields.width = fields.height = side;
        fields.sizeImageField = side * side;
        fields.fileSizeField = 1078 + side * side;
        f.write("big.bmp", windowsBitmapFile(fields, {}));
        QVERIFY(QFile::resize(f.path("big.bmp"), 1078 + side * side));

        const CliResult r = f.runWithMemoryLimit(
            {"convert", "--quiet", "--allow-windows-bitmaps", "-j", QString::number(jobs), "-o",
             "out", "--palette", "p.pal", "a.bmp", "big.bmp", "c.bmp"},
            200 * kMiB);

        QCOMPARE(r.crashed, false);
        QCOMPARE(r.errorLines,
                 QStringList{"big.bmp: Not converted: there is not enough memory for it."});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(allEntries(f.path("out")), (QStringList{"a.bmp", "c.bmp"}));
    }

    // Putting an edited picture back takes its original whole: one of 256 MiB cannot be,
    // under 200 MiB. It fails alone, and the pictures after it are put back.
    void anImportThatNeedsMoreMemoryThanThereIsFailsAlone()
    {
        CliFixture f;
        f.write("p.pal", paletteFileBytes());
        f.folder("out");
        f.folder("orig");
        writeSparsePicture(f.path("orig/big.bmp"), 16384, 16384);
        f.write("ed/big.png", palettePng(16384, 16384, QByteArray(16384 * 16384, '\0'), 4));
        f.write("orig/small.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("ed/small.png", palettePng(2, 2, bytesOf({0, 1, 3, 2}), 4));

        const CliResult r =
            f.runWithMemoryLimit({"import", "--originals", "orig", "-o", "out", "--palette",
                                  "p.pal", "ed/big.png", "ed/small.png"},
                                 200 * kMiB);

        QCOMPARE(r.crashed, false);
        QCOMPARE(r.errorLines,
                 QStringList{"ed/big.png: Not imported: there is not enough memory for it."});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(allEntries(f.path("out")), QStringList{"small.bmp"});
    }

    // A palette list is checked against the count it declares before it is read, and then
    // only the palettes it declares are: 1 GiB of anything after them costs nothing.
    void aPaletteListIsReadAsFarAsItsCountSays_data()
    {
        QTest::addColumn<quint32>("count");
        QTest::addColumn<QStringList>("errorLines");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("one palette, then a hole")
            << quint32(1) << QStringList() << QStringList{"5.pal"};
        QTest::newRow("more palettes than the file holds")
            << quint32(2'000'000)
            << QStringList{"big.vpl: The palette list file big.vpl is not valid: it ends before "
                           "all the palettes it declares."}
            << QStringList();
    }
    void aPaletteListIsReadAsFarAsItsCountSays()
    {
        QFETCH(quint32, count);
        QFETCH(QStringList, errorLines);
        QFETCH(QStringList, written);
        CliFixture f;
        f.folder("out");
        f.write("big.vpl", paletteListFile(count, {5}).left(52 + 1032));
        QVERIFY(QFile::resize(f.path("big.vpl"), 1024 * kMiB));

        const CliResult r = f.runWithMemoryLimit({"extract", "big.vpl", "-o", "out"}, 200 * kMiB);

        QCOMPARE(r.crashed, false);
        QCOMPARE(r.errorLines, errorLines);
        QCOMPARE(r.exitCode, errorLines.isEmpty() ? 0 : 1);
        QCOMPARE(allEntries(f.path("out")), written);
    }
};

QTEST_GUILESS_MAIN(MemoryLimitTest)
#include "memory_limit_test.moc"
