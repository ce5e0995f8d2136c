// brantel-cli convert -j N and import -j N: a run writes the same files and says the same
// things in the same order whatever the number of jobs.

#include "cli_fixture.h"
#include "support/edited_pictures.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

QByteArray palette(std::uint8_t flags)
{
    return paletteFileBytes(QByteArray(24, 'H'), flags);
}

// Every file below `folder` by relative path, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

// The file a problem line is about: what precedes ": ", without a palette's note.
QString subjectOf(const QString& line)
{
    const QString subject = line.left(line.indexOf(QStringLiteral(": ")));
    return subject.left(subject.indexOf(QStringLiteral(" (")));
}

// A large picture first, so that with several jobs the small ones after it are done
// before it; then refused, unreadable and good pictures mixed.
QStringList writeBatch(const CliFixture& f)
{
    f.write("pals/7.pal", palette(7));
    f.write("pals/12.pal", palette(12));
    f.write("pals/more/12.pal", palette(112));
    f.write("default.pal", palette(99));
    f.write("p.pal", palette(1));
    QStringList files{"in/big.bmp",  "in/win.bmp",     "in/small.bmp", "in/locked.bmp",
                      "in/junk.bmp", "in/missing.bmp", "two/small.bmp"};
    f.write("in/big.bmp", vantorFile(1500, 1500, QByteArray(1500 * 1500, 'g'), 7));
    f.write("in/win.bmp", windowsBitmapFile({}, bytesOf({1, 2, 3, 4, 5, 6, 7, 8})));
    f.write("in/small.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
    f.write("in/locked.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 7));
    QFile(f.path("in/locked.bmp")).setPermissions({});
    f.write("in/junk.bmp", "not a picture at all");
    f.write("two/small.bmp", vantorFile(2, 2, bytesOf({9, 9, 9, 9}), 7));
    const int indexes[] = {7, 12, 40};
    for (int i = 0; i < 24; ++i) {
        const QString name = QStringLiteral("in/n%1.bmp").arg(i, 2, 10, QChar('0'));
        f.write(name, vantorFile(3, 1, bytesOf({i, i + 1, i + 2}), indexes[i % 3]));
        files.append(name);
    }
    f.write("in/short.bmp", vantorFile(64, 64, QByteArray(4096, 's')).first(100));
    files.append("in/short.bmp");
    return files;
}

// Runs the command into out1 with one job and into out8 with eight: a failed file each
// time, the same lines, said in the order of the files, and the same files written.
void runWithOneAndEightJobs(const CliFixture& f, const QStringList& command,
                            const QStringList& files, CliResult& one)
{
    f.folder("out1");
    f.folder("out8");
    const QStringList options = command.sliced(1);
    one = f.run(QStringList{command[0], "-j", "1", "-o", "out1"} + options + files);
    CliResult eight = f.run(QStringList{command[0], "-j", "8", "-o", "out8"} + options + files);
    QCOMPARE(one.exitCode, 1);
    QCOMPARE(eight.exitCode, one.exitCode);
    QCOMPARE(eight.errorLines.replaceInStrings("out8/", "out1/"), one.errorLines);
    QCOMPARE(filesBelow(f.path("out8")), filesBelow(f.path("out1")));
    qsizetype previous = -1;
    for (const QString& line : std::as_const(one.errorLines)) {
        const qsizetype at = files.indexOf(subjectOf(line));
        QVERIFY2(at >= previous, qPrintable(line));
        previous = at;
    }
}

// Edited pictures of originals of indices 7 and 12 (two palette files for 12: a note for
// each), mixed with refused ones: a size that differs, no original, an edited file that is
// no picture, and a second file for an original already imported.
QStringList writeImportBatch(const CliFixture& f)
{
    f.write("pals/7.pal", paletteFileBytes());
    f.write("pals/12.pal", paletteFileBytes());
    f.write("pals/more/12.pal", palette(112));
    QStringList files;
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("e%1").arg(i, 2, 10, QChar('0'));
        f.write("orig/" + name + ".bmp",
                vantorFile(3, 2, bytesOf({1, 2, 3, 4, 5, 6}), i % 2 ? 7 : 12));
        const QString edited = "ed/" + name + (i % 3 ? ".png" : ".bmp");
        if (!saveEdited(f.path(edited), 3, 2, {i, i + 1, i + 2, 9, 8, 7}))
            qFatal("cannot save %s", qPrintable(edited));
        files.append(edited);
    }
    f.write("orig/wide.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 7));
    saveEdited(f.path("ed/wide.png"), 3, 2, {1, 2, 3, 4, 5, 6});
    saveEdited(f.path("ed/stray.png"), 3, 2, {1, 2, 3, 4, 5, 6});
    f.write("ed/e05.png.txt", "not a picture");
    f.write("orig/e05.png.bmp", vantorFile(3, 2, bytesOf({1, 2, 3, 4, 5, 6}), 7));
    saveEdited(f.path("again/e03.png"), 3, 2, {1, 1, 1, 1, 1, 1});
    return QStringList{"ed/wide.png", "ed/stray.png", "ed/e05.png.txt"} + files +
           QStringList{"again/e03.png"};
}

} // namespace

class JobsTest : public QObject {
    Q_OBJECT

private slots:
    void aRunDoesTheSameWhateverTheNumberOfJobs_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("lines");
        QTest::newRow("one palette") << QStringList{"--palette", "p.pal"} << 6;
        // Eight pictures of index 12 and two palette files for it: a note for each.
        QTest::newRow("palette folder")
            << QStringList{"--palette-dir", "pals", "--search-subfolders", "--palette",
                           "default.pal"}
            << 6 + 9;
    }
    void aRunDoesTheSameWhateverTheNumberOfJobs()
    {
        QFETCH(QStringList, options);
        QFETCH(int, lines);
        CliFixture f;
        const QStringList files = writeBatch(f);
        CliResult one;
        runWithOneAndEightJobs(f, QStringList{"convert"} + options, files, one);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(one.errorLines.size(), lines);
        QVERIFY(one.errorLines.first().startsWith("in/win.bmp: This file is a standard bitmap"));
        QVERIFY(one.errorLines.last().startsWith("in/short.bmp: "));
        QVERIFY(one.errorLines.filter("in/locked.bmp: ").first().contains("could not be read"));
        QVERIFY(one.errorLines.contains("two/small.bmp: Not converted: the earlier in/small.bmp "
                                        "already goes to out1/small.bmp."));

        // What was written: the 26 good pictures, and the rows of one of them.
        const QMap<QString, QByteArray> written = filesBelow(f.path("out1"));
        QCOMPARE(written.size(), 26);
        QVERIFY(!written.contains("win.bmp") && !written.contains("locked.bmp"));
        QCOMPARE(written.value("small.bmp").mid(1078), bytesOf({3, 4, 0, 0, 1, 2, 0, 0}));
        QCOMPARE(written.value("n01.bmp").mid(54, 1024),
                 palette(options.contains("p.pal") ? 1 : 12).mid(24));
    }

    void anImportDoesTheSameWhateverTheNumberOfJobs()
    {
        CliFixture f;
        const QStringList files = writeImportBatch(f);
        CliResult one;
        runWithOneAndEightJobs(
            f, {"import", "--originals", "orig", "--palette-dir", "pals", "--search-subfolders"},
            files, one);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(one.errorLines.filter("several").size(), 10); // the pictures of index 12
        QVERIFY(one.errorLines.contains("again/e03.png: Not imported: the earlier ed/e03.bmp "
                                        "already goes to out1/e03.bmp."));
        const QMap<QString, QByteArray> written = filesBelow(f.path("out1"));
        QCOMPARE(written.size(), 20);
        QCOMPARE(written.value("e04.bmp"), vantorFile(3, 2, bytesOf({4, 5, 6, 9, 8, 7}), 12));
    }

    void aJobCountThatIsNoNumberIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("jobs");
        const QStringList convert{"convert"};
        const QStringList import{"import", "--originals", "in"};
        for (const QStringList& command : {convert, import}) {
            QTest::addRow("%s, zero", qPrintable(command[0])) << command << "0";
            QTest::addRow("%s, negative", qPrintable(command[0])) << command << "-3";
            QTest::addRow("%s, a word", qPrintable(command[0])) << command << "many";
        }
    }
    void aJobCountThatIsNoNumberIsAUsageError()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, jobs);
        CliFixture f;
        f.write("in/a.bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4})));
        f.write("p.pal", palette(1));
        f.folder("out");
        const CliResult r =
            f.run(command + QStringList{"-j", jobs, "-o", "out", "--palette", "p.pal", "in/a.bmp"});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.errorLines.size(), 1);
        QVERIFY(r.errorLines[0].contains("-j"));
        QVERIFY(!QFile::exists(f.path("out/a.bmp")));
    }
};

QTEST_GUILESS_MAIN(JobsTest)
#include "jobs_test.moc"
