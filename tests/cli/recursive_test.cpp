// brantel-cli convert --recursive: every picture of a tree into the same place of the
// output tree, and the problems of a tree said without stopping the run.

#include "cli_fixture.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Lays out small trees in a fixture folder, runs the command line on them and compares the exit
// code, the error lines and the files on disk. A picture is one row of two equal pixels, so the
// value in an output bitmap tells which source it came from. A tree with problems ends with exit
// code 1 after its other pictures are converted; a refused tree ends with 2 and stays as it was.
QByteArray picture(int value)
{
    return vantorFile(2, 1, bytesOf({value, value}));
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// A file whose name is not valid in the system's character encoding.
void writeBadlyNamed(const CliFixture& f, const QByteArray& folder)
{
    // QFile takes names as QString, which cannot carry the stray byte 0xFF, so the path is put
    // together as bytes and the file is made with POSIX calls.
    const QByteArray path = QFile::encodeName(f.path(QString::fromUtf8(folder))) + "/bad\xff.bmp";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    const QByteArray bytes = picture(5);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

} // namespace

class RecursiveTest : public QObject {
    Q_OBJECT

private slots:
    void aTreeIsConvertedIntoTheSamePlacesAndItsProblemsAreSaid_data()
    {
        QTest::addColumn<QString>("jobs");
        QTest::newRow("one job") << "1";
        QTest::newRow("eight jobs") << "8";
    }
    void aTreeIsConvertedIntoTheSamePlacesAndItsProblemsAreSaid()
    {
        QFETCH(QString, jobs);
        CliFixture f;
        f.write("p.pal", paletteFileBytes());
        f.write("tree/a.bmp", picture(1));
        f.write("tree/notes.txt", "not a picture");
        f.write("tree/sub/b.bmp", picture(2));
        f.write("tree/sub/deeper/c.BMP", picture(3));
        f.write("tree/.hidden/d.bmp", picture(4));
        f.write("tree/locked/e.bmp", picture(6));
        f.write("elsewhere/x.bmp", picture(7));
        // A relative target counts from the folder that holds the link: this one leads from
        // tree/sub to tree, the next from tree to elsewhere, which is walked although it lies
        // outside.
        QVERIFY(QFile::link("..", f.path("tree/sub/loop")));
        QVERIFY(QFile::link("../elsewhere", f.path("tree/outside")));
        writeBadlyNamed(f, "tree/sub");
        QVERIFY(QFile(f.path("tree/locked")).setPermissions({}));
        f.folder("out");

        const CliResult r = f.run(
            {"convert", "--recursive", "-j", jobs, "-o", "out", "--palette", "p.pal", "tree"});
        // The rights come back before the first check, because a failing QCOMPARE returns at once
        // and would leave behind a folder that cannot be entered.
        QFile(f.path("tree/locked"))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(r.exitCode, 1);
        QStringList lines = r.errorLines;
#ifndef BRANTEL_PORTABLE
        // Only the POSIX build lists a name Qt cannot decode, and tells of it.
        QCOMPARE(lines.size(), 3);
        // The lines come in the order locked, sub/bad, sub/loop. Taking out the middle one leaves
        // the two that the checks below expect in either build.
        const QString badName = lines.takeAt(1);
        QVERIFY(badName.startsWith("tree/sub/bad"));
        QVERIFY(badName.endsWith(": Not converted: the name cannot be written in the system's "
                                 "character encoding."));
#endif
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("tree/locked: This folder could not be read: "));
        QCOMPARE(lines[1], "tree/sub/loop: Not followed: this link leads back into a folder "
                           "that holds it.");
        // Absent are .hidden/d.bmp, since hidden folders are skipped, and notes.txt, which is no
        // picture. c.BMP shows that the suffix matches in capitals too and keeps its spelling;
        // x.bmp lies under the name of the link it was reached by.
        const QStringList expected{"a.bmp", "outside/x.bmp", "sub/b.bmp", "sub/deeper/c.BMP"};
        QCOMPARE(filesBelow(f.path("out")), expected);
        // The pixels start after 54 bytes of headers and 1024 of colour table; the row of two is
        // padded to four bytes.
        QCOMPARE(readFile(f.path("out/sub/deeper/c.BMP")).mid(1078), bytesOf({3, 3, 0, 0}));
    }

    // The bitmaps of an earlier run into a folder of the tree are not converted again.
    void anOutputFolderInsideTheTreeIsNotWalked()
    {
        CliFixture f;
        f.write("p.pal", paletteFileBytes());
        f.write("tree/a.bmp", picture(1));
        f.folder("tree/converted");
        const QStringList arguments{"convert",   "-r",    "-o",  "tree/converted",
                                    "--palette", "p.pal", "tree"};
        QCOMPARE(f.run(arguments).exitCode, 0);
        // Were the output folder walked, this run would also write tree/converted/converted/a.bmp,
        // a second entry in the listing below.
        const CliResult again = f.run(arguments);
        QCOMPARE(again.errorLines, QStringList());
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(filesBelow(f.path("tree/converted")), QStringList{"a.bmp"});
    }

    // The tree itself, or a tree inside the output folder, whose sub-folders' bitmaps would
    // replace its pictures.
    void aTreeAtOrInsideTheOutputFolderIsRefused_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::newRow("the output folder") << "tree";
        QTest::newRow("inside it") << "tree/sub";
    }
    void aTreeAtOrInsideTheOutputFolderIsRefused()
    {
        QFETCH(QString, tree);
        CliFixture f;
        f.write("p.pal", paletteFileBytes());
        // With tree/sub as the source, its sub/a.bmp would go to tree/sub/a.bmp, over the first
        // picture. The two differ in value so that the last check would notice.
        f.write("tree/sub/a.bmp", picture(1));
        f.write("tree/sub/sub/a.bmp", picture(2));
        const CliResult r = f.run({"convert", "-r", "-o", "tree", "--palette", "p.pal", tree});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.errorLines,
                 QStringList{tree + ": The source and destination directories must be different."});
        QCOMPARE(filesBelow(f.path("tree")), (QStringList{"sub/a.bmp", "sub/sub/a.bmp"}));
        QCOMPARE(readFile(f.path("tree/sub/a.bmp")), picture(1));
    }
};

QTEST_GUILESS_MAIN(RecursiveTest)
#include "recursive_test.moc"
