// brantel-cli info: the information window's facts, as text blocks and as JSON.

#include "cli_fixture.h"
#include "support/picture_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// Runs the built tool in a folder of its own and checks what info prints, as text blocks and as
// JSON, against pictures whose sizes and palette indexes are known. Each test makes a new
// CliFixture, fills it through writePictures, runs the command once and then compares error lines,
// exit code and output. The test with a _data partner is run once a row, so its rows share no
// files. That one also runs convert and import, since all three commands must read a Windows
// bitmap without leaving anything in the temporary folder.
class InfoTest : public QObject {
    Q_OBJECT

private:
    // A game picture 640 x 480 with index 0, a Windows bitmap 4 x -2, and a bad file.
    static void writePictures(const CliFixture& f)
    {
        // Index 0 matters: the tests tell a picture whose index is 0 apart from a Windows bitmap,
        // which has no index at all.
        f.write("in/wide.bmp", vantorFile(640, 480, QByteArray(640 * 480, 'w'), 0));
        BitmapFields fields;
        // A negative height marks a bitmap whose rows are stored from the top down. Four pixels a
        // row need no padding, so two rows take the 8 bytes given below.
        fields.height = -2;
        f.write("in/win.bmp", windowsBitmapFile(fields, bytesOf({1, 2, 3, 4, 5, 6, 7, 8})));
        f.write("in/bad.bmp", "no picture");
    }

private slots:
    // A read writes nothing: a Windows bitmap's colours need no temporary file, so a system
    // temporary folder that cannot be written is no obstacle, and one that can is left empty.
    void aReadNeedsNoTemporaryFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("writable");
        // Each command reads win.bmp or an edited Windows bitmap. Without --allow-windows-bitmaps
        // convert would refuse win.bmp with an error line, and the check for no error lines would
        // fail.
        const QList<std::pair<const char*, QStringList>> commands{
            {"info", {"info", "--palette-dir", "in", "in/win.bmp", "in/wide.bmp"}},
            {"convert",
             {"convert", "-o", "out", "--palette-dir", "in", "--allow-windows-bitmaps",
              "in/win.bmp", "in/wide.bmp"}},
            {"import",
             {"import", "--originals", "in", "-o", "out", "--palette-dir", "in", "--palette",
              "in/p.pal", "edited/wide.bmp"}},
        };
        for (const auto& [name, arguments] : commands) {
            QTest::addRow("%s, a folder that cannot be written", name) << arguments << false;
            QTest::addRow("%s, a folder that can", name) << arguments << true;
        }
    }
    void aReadNeedsNoTemporaryFolder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, writable);
        CliFixture f;
        writePictures(f);
        f.folder("out");
        // The edited picture has the 640 x 480 of in/wide.bmp, the original it is matched with by
        // name; import refuses an edited picture of another size.
        f.write("edited/wide.bmp",
                windowsBitmapFile({.width = 640, .height = 480}, QByteArray(640 * 480, 0)));
        f.write("in/p.pal", paletteFileBytes());
        // The folder can still be listed and entered, but no file can be created in it.
        if (!writable)
            QVERIFY(QFile::setPermissions(f.path("tmp"), QFile::ReadOwner | QFile::ExeOwner));
        const CliResult r = f.run(arguments);
        // Write permission comes back before the results are compared, because a failing QCOMPARE
        // leaves the function at once and would leave the folder locked.
        QVERIFY(QFile::setPermissions(f.path("tmp"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        // Checked for both kinds of row: where the folder could be written, this is what shows
        // that the run left nothing behind.
        QCOMPARE(allEntries(f.path("tmp")), QStringList());
    }

    // The bad file stands between two good ones: it gets a line on stderr and exit code 1, but no
    // block and no extra blank line, and the picture after it is still shown.
    void showsOneBlockAPicture()
    {
        CliFixture f;
        writePictures(f);
        const CliResult r = f.run({"info", "in/wide.bmp", "in/bad.bmp", "in/win.bmp"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.errorLines, QStringList{"in/bad.bmp: This file is not a valid bitmap file."});
        // The sizes follow from the layouts: 44 + 640 * 480 = 307244 for the game picture, and
        // 1078 + 2 rows of 4 bytes = 1086 for the Windows bitmap. The minus sign of the height
        // takes the place of the space after the x.
        QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("File Name: wide.bmp\n"
                                                          "File Size: 307244\n"
                                                          "Dimensions:  640 x 480 pixels\n"
                                                          "Picture Format: Vantor Bitmap\n"
                                                          "Palette Index: 0\n"
                                                          "\n"
                                                          "File Name: win.bmp\n"
                                                          "File Size: 1086\n"
                                                          "Dimensions:  4 x-2 pixels\n"
                                                          "Picture Format: Windows Bitmap\n"
                                                          "Palette Index: N/A\n"));
    }

    void jsonHoldsTheSameFactsAsNumbers()
    {
        CliFixture f;
        writePictures(f);
        const CliResult r = f.run({"info", "--json", "in/wide.bmp", "in/win.bmp"});
        QCOMPARE(r.errorLines, QStringList());
        QCOMPARE(r.exitCode, 0);
        QJsonParseError error;
        // Output that is no JSON, or JSON that is no array, gives an empty array here, so the
        // error and the size are checked before elements are taken.
        const QJsonArray pictures = QJsonDocument::fromJson(r.out, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(pictures.size(), 2);
        const QJsonObject wide = pictures[0].toObject();
        QCOMPARE(wide["path"].toString(), "in/wide.bmp");
        QCOMPARE(wide["fileName"].toString(), "wide.bmp");
        QCOMPARE(wide["fileSize"].toInt(), 307244);
        QCOMPARE(wide["width"].toInt(), 640);
        QCOMPARE(wide["height"].toInt(), 480);
        QCOMPARE(wide["format"].toString(), "Vantor Bitmap");
        // The default of -1 keeps a missing or non-numeric value from passing as the index 0.
        QCOMPARE(wide["paletteIndex"].toInt(-1), 0);
        const QJsonObject win = pictures[1].toObject();
        QCOMPARE(win["height"].toInt(), -2);
        QCOMPARE(win["format"].toString(), "Windows Bitmap");
        // The key must be there and hold null: a missing key would read as undefined, for which
        // isNull() is false.
        QVERIFY(win["paletteIndex"].isNull());
    }

    // The palette convert would take, after the facts; a Windows bitmap keeps its own colours.
    void withPaletteOptionsEachBlockTellsThePalette()
    {
        CliFixture f;
        writePictures(f);
        // A palette file for index 0 lies within reach of the subfolder search, yet the expected
        // line names base.pal: index 0 goes to the default palette.
        f.write("pals/night/0.pal", paletteFileBytes());
        f.write("base.pal", paletteFileBytes());
        const CliResult r = f.run({"info", "--palette-dir", "pals", "--palette", "base.pal",
                                   "--search-subfolders", "in/wide.bmp", "in/win.bmp"});
        QCOMPARE(r.errorLines, QStringList());
        const QStringList lines = QString::fromUtf8(r.out).split(u'\n');
        // The filter is case-sensitive and keeps just the lines holding "Palette", in their order,
        // so the list also proves that each palette line follows the index line of its own
        // picture.
        QCOMPARE(lines.filter("Palette"),
                 (QStringList{"Palette Index: 0",
                              "Palette: base.pal (palette index 0, so the default palette)",
                              "Palette Index: N/A", "Palette: a Windows bitmap's own colours"}));
    }
};

// Needs no display. The .moc file has to be included below because the Q_OBJECT class is defined
// in this .cpp and not in a header.
QTEST_GUILESS_MAIN(InfoTest)
#include "info_test.moc"
