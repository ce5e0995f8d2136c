// No command writes onto a file its run reads: an output that leads to an input, through a
// link or under another name, is refused with a line naming both, and the run goes on.

#include "cli_fixture.h"
#include "support/edited_pictures.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QtTest>

#include <filesystem>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Checks that an output path which is really one of the run's inputs is refused and the input
// keeps its bytes. Each row names a command, an output, the input it is to lead to and the one
// error line expected. The test writes all inputs, makes the output a link to the input, runs the
// command and compares the input with its bytes from before. Where a command has a second picture
// to write, that one must still appear. This 2 x 2 picture serves as every game picture here, so
// the edited pictures must be 2 x 2 as well.
const QByteArray kPicture = vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12);

// A palette list of one palette, index 12.
QByteArray paletteList()
{
    // The layout is a 52-byte header with the palette count at offset 4, then for each palette
    // 1024 bytes of colours and an 8-byte tail that starts with its index. One palette makes 52 +
    // 1024 + 8 = 1084 bytes.
    QByteArray file(52, 'v');
    qToLittleEndian(std::uint32_t(1), file.data() + 4);
    file.append(QByteArray(1024, '\x01'));
    char tail[8] = {};
    // This index names the extracted file, which is why the extract row expects out/12.pal.
    qToLittleEndian(std::int32_t(12), tail);
    return file.append(tail, 8);
}

// Every input any of the commands below reads.
void writeInputs(const CliFixture& f)
{
    f.write("p.pal", paletteFileBytes());
    f.write("in/a.bmp", kPicture);
    f.write("in/b.bmp", kPicture);
    f.write("orig/pic.bmp", kPicture);
    f.write("orig/other.bmp", kPicture);
    // Edited pictures find their originals by base name: ed/pic.png goes with orig/pic.bmp and is
    // written as out/pic.bmp, whatever the edited file's own format.
    QVERIFY(saveEdited(f.path("ed/pic.png"), 2, 2, {9, 8, 7, 6}));
    QVERIFY(saveEdited(f.path("ed/other.bmp"), 2, 2, {6, 7, 8, 9}));
    f.write("lists/lush.vpl", paletteList());
    // The folder must exist before the run, since the test puts its link there first.
    f.folder("out");
}

} // namespace

class InputTargetTest : public QObject {
    Q_OBJECT

private slots:
    void anOutputThatLeadsToAnInputIsRefused_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("output"); // made a link to `input` before the run
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<QString>("line");   // the one line on stderr
        QTest::addColumn<QString>("goesOn"); // written by the same run nonetheless

        // The output of a.bmp leads to b.bmp, a later input of the same run. Writing through the
        // link would destroy b.bmp, so a.bmp is refused while b.bmp is still converted.
        const QStringList convert{"convert", "-o",       "out",     "--palette",
                                  "p.pal",   "in/a.bmp", "in/b.bmp"};
        const QString convertLine =
            "in/a.bmp: The file out/a.bmp could not be written: it is in/b.bmp, which this run "
            "reads.";
        QTest::newRow("convert, a link to another picture")
            << convert << "out/a.bmp"
            << "in/b.bmp" << false << convertLine << "out/b.bmp";
        QTest::newRow("convert, a hard link to another picture")
            << convert << "out/a.bmp"
            << "in/b.bmp" << true << convertLine << "out/b.bmp";

        // An import reads originals as well as edited files, so three rows cover the picture's own
        // original, the original of another picture and another edited file.
        const QStringList import{"import",    "--originals", "orig",       "-o",          "out",
                                 "--palette", "p.pal",       "ed/pic.png", "ed/other.bmp"};
        QTest::newRow("import, a link to the original")
            << import << "out/pic.bmp"
            << "orig/pic.bmp" << false
            << "ed/pic.png: The file out/pic.bmp could not be written: it is orig/pic.bmp, "
               "which this run reads."
            << "out/other.bmp";
        QTest::newRow("import, a link to another original")
            << import << "out/pic.bmp"
            << "orig/other.bmp" << false
            << "ed/pic.png: The file out/pic.bmp could not be written: it is orig/other.bmp, "
               "which this run reads."
            << "out/other.bmp";
        QTest::newRow("import, a link to an edited file")
            << import << "out/pic.bmp"
            << "ed/other.bmp" << false
            << "ed/pic.png: The file out/pic.bmp could not be written: it is ed/other.bmp, "
               "which this run reads."
            << "out/other.bmp";

        // One source gives one output, so nothing else is left to write and goesOn is empty. The
        // line begins with the output here, while extract below begins its line with the list.
        QTest::newRow("palette convert, a link to the source")
            << QStringList{"palette", "convert", "p.pal", "-o", "out/p.pal", "--to", "jasc"}
            << "out/p.pal"
            << "p.pal" << false
            << "out/p.pal: The file out/p.pal could not be written: it is p.pal, which this "
               "run reads."
            << "";
        QTest::newRow("extract, a link to the list")
            << QStringList{"extract", "lists/lush.vpl", "-o", "out"} << "out/12.pal"
            << "lists/lush.vpl" << false
            << "lists/lush.vpl: The file out/12.pal could not be written: it is lists/lush.vpl, "
               "which this run reads."
            << "";
    }
    void anOutputThatLeadsToAnInputIsRefused()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, output);
        QFETCH(QString, input);
        QFETCH(bool, hardLink);
        QFETCH(QString, line);
        QFETCH(QString, goesOn);
#ifdef BRANTEL_PORTABLE
        // A hard link has no target to follow: both names stay different paths to one file, so a
        // comparison of paths cannot see that they are the same.
        if (hardLink)
            QSKIP("the portable build tells files apart by their paths, links followed");
#endif
        CliFixture f;
        writeInputs(f);
        const QByteArray before = readFile(f.path(input));
        // QFile::link makes symbolic links, so the hard link comes from the standard library,
        // which throws on failure instead of returning false. Both calls take the existing file
        // first and the new name second.
        if (hardLink)
            std::filesystem::create_hard_link(f.path(input).toStdU16String(),
                                              f.path(output).toStdU16String());
        else
            QVERIFY(QFile::link(f.path(input), f.path(output)));

        const CliResult r = f.run(command);
        // Exactly one line: the refused output is reported once and the other picture adds
        // nothing.
        QCOMPARE(r.errorLines, QStringList{line});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(readFile(f.path(input)), before);
        // A new file renamed over a symbolic link would leave the input intact but replace the
        // link, so the link must still be one. A hard link never counts as a symbolic link, hence
        // the negation.
        QCOMPARE(QFileInfo(f.path(output)).isSymLink(), !hardLink);
        if (!goesOn.isEmpty())
            QVERIFY(QFileInfo(f.path(goesOn)).isFile());
    }
};

QTEST_GUILESS_MAIN(InputTargetTest)
#include "input_target_test.moc"
