// convert, import and info choose a picture's palette by the same policy: for the same
// options each names, colours with and puts back with the same palette file, so that convert
// then import gives the originals back byte for byte.

#include "cli_fixture.h"
#include "support/picture_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Palettes whose colours no other has: entry i is red i, green `tone`, blue 0.
QByteArray palette(int tone)
{
    // 24 header bytes and 256 entries of four bytes (blue, green, red, flags) make 1048. Entry 5
    // of tone 12 is 0, 12, 5, 0.
    QByteArray bytes(24, 'H');
    for (int i = 0; i < 256; ++i)
        bytes += bytesOf({0, tone, i, 0});
    return bytes;
}

// Every palette the cases choose among, each of its own tone.
const QList<std::pair<QString, int>> kPalettes{
    {"default.pal", 1},     {"pals/12.pal", 12},       {"pals/night/12.pal", 112},
    {"pals/0.pal", 100},    {"pals/night/9.pal", 109}, {"pals/zeta/5.pal", 50},
    {"pals/Mid/5.pal", 51}, {"pals/alpha/5.pal", 52},
};

// The index goes into the picture and is what the palette search looks for. Padding of 0xEE
// instead of zero exposes a round trip that writes the padding anew.
QByteArray gamePicture(std::int32_t index)
{
    // 3 x 2 with a padding byte after each row, kept as it is by the round trip.
    return vantorFile(3, 2, bytesOf({10, 20, 30, 0xEE, 40, 50, 60, 0xEE}), index);
}

} // namespace

class SamePaletteTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommandChoosesTheSamePalette_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("reason");

        const QStringList dir{"--palette-dir", "pals", "--palette", "default.pal"};
        const QStringList search = dir + QStringList{"--search-subfolders"};
        // pals/0.pal exists, yet the default is expected: index 0 is not looked up in the folder.
        QTest::newRow("index 0") << 0 << search << "default.pal"
                                 << "palette index 0, so the default palette";
        // night/12.pal is there too, but without --search-subfolders it does not count, so this is
        // one match and not several.
        QTest::newRow("a match in the palette folder")
            << 12 << dir << "pals/12.pal"
            << "matched palette index 12 in the palette folder";
        QTest::newRow("a match only in a sub-folder") << 9 << search << "pals/night/9.pal"
                                                      << "matched palette index 9 in night/";
        QTest::newRow("a sub-folder's match without searching")
            << 9 << dir << "default.pal"
            << "no file for index 9, so the default palette";
        QTest::newRow("no match") << 40 << search << "default.pal"
                                  << "no file for index 40, so the default palette";
        QTest::newRow("several: the first")
            << 12 << search + QStringList{"--on-several", "first"} << "pals/12.pal"
            << "the first of 2 files for index 12";
        // The candidates lie in zeta, Mid and alpha. Ordering by character code would put Mid
        // first, since capitals come before small letters; alpha is expected, so the order ignores
        // case. It is also written last of the three, so order of creation would not give it.
        QTest::newRow("several in sub-folders: the first by name")
            << 5 << search + QStringList{"--on-several", "first"} << "pals/alpha/5.pal"
            << "the first of 3 files for index 5";
        QTest::newRow("several: the default")
            << 5 << search + QStringList{"--on-several", "default"} << "default.pal"
            << "the default palette, chosen over 3 files for index 5";
        // The given palette is used whatever the picture's index; its tone of 112 sets it apart
        // from pals/12.pal.
        QTest::newRow("no palette folder")
            << 12 << QStringList{"--palette", "pals/night/12.pal"} << "pals/night/12.pal"
            << "no palette folder, so the palette given";
    }
    void everyCommandChoosesTheSamePalette()
    {
        QFETCH(int, index);
        QFETCH(QStringList, options);
        QFETCH(QString, palette);
        QFETCH(QString, reason);
        CliFixture f;
        // All the palettes are present in every row, so a wrong choice gives other colours. The
        // leading :: reaches the function, which the fetched variable of the same name hides.
        for (const auto& [name, tone] : kPalettes)
            f.write(name, ::palette(tone));
        const QByteArray original = gamePicture(index);
        f.write("game/pic.bmp", original);

        const CliResult info =
            f.run(QStringList{"info", "--json"} + options + QStringList{"game/pic.bmp"});
        QCOMPARE(info.errorLines, QStringList());
        // info --json writes an array, with the object of the one picture as its first element.
        const QJsonObject told = QJsonDocument::fromJson(info.out).array().first().toObject();
        QCOMPARE(told["palette"].toString(), palette);
        QCOMPARE(told["paletteReason"].toString(), reason);

        for (const QString format : {"bmp", "png"}) {
            const QString converted = format + "/pic." + format;
            f.folder(format);
            f.folder("back-" + format);
            const CliResult convert =
                f.run(QStringList{"convert", "--format", format, "-o", format} + options +
                      QStringList{"game/pic.bmp"});
            QCOMPARE(convert.errorLines, QStringList());
            // In the bitmap the colour table follows 54 bytes of headers and has the same
            // four-byte entries as a palette file after its 24, so the two compare directly. A PNG
            // has no such table at that place.
            if (format == "bmp")
                QCOMPARE(readFile(f.path(converted)).mid(54, 1024),
                         readFile(f.path(palette)).mid(24));
            // import gets the same options as convert, so that it reads the colours with the same
            // palette. The edited PNG also comes back as pic.bmp, under the original's name.
            const CliResult import =
                f.run(QStringList{"import", "--originals", "game", "-o", "back-" + format} +
                      options + QStringList{converted});
            QCOMPARE(import.errorLines, QStringList());
            QCOMPARE(readFile(f.path("back-" + format + "/pic.bmp")), original);
        }
    }
};

QTEST_GUILESS_MAIN(SamePaletteTest)
#include "same_palette_test.moc"
