// Replacing a file whole: what a replaced file keeps, writing through symbolic links,
// progress while the bytes go out, and a write cut short.

#include "platform/whole_file.h"
#include "support/file_size_limit.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace brantel;
using namespace brantel::testing;

namespace {

// The mask drops the file type bits and keeps the permission bits with set-user-ID, set-group-ID
// and sticky. A failed stat gives mode_t(-1), which has bits outside 07777, so it can equal no
// expected mode and the comparison fails instead of passing by chance.
mode_t permissionsOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return mode_t(-1);
    return info.st_mode & 07777;
}

// Every name in the folder, hidden ones too, so that a temporary file left behind shows.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Many small pieces and one large one, as a bitmap's rows and a copied block give them.
struct Pieces {
    // 2,100,000 bytes of rows and 3,145,733 of block make 5,245,733 bytes in 3001 views. The views
    // point into these two arrays, which must stay alive and unchanged for as long as views is
    // used; joined is a separate copy to compare the file with.
    QByteArray rows = QByteArray(3000 * 700, 'r');
    QByteArray block = QByteArray(3 * 1024 * 1024 + 5, 'b');
    std::vector<QByteArrayView> views;
    QByteArray joined;

    Pieces()
    {
        // The step divides the length exactly, 3000 times 700, so the last slice ends at the end
        // of rows; sliced() must not be asked for more than is there.
        for (qsizetype at = 0; at < rows.size(); at += 700)
            views.push_back(QByteArrayView(rows).sliced(at, 700));
        views.push_back(block);
        joined = rows + block;
    }
};

} // namespace

// Each test writes into a temporary directory of its own through writeWholeFile, then reads the
// result back from the file system. Several also compare the folder's complete list of names,
// because a temporary file left behind would not show in the contents of the target.
class WholeFileTest : public QObject {
    Q_OBJECT

private slots:
    // Run on a system played by no_nameless_files.cpp, the test must see it played.
    void initTestCase()
    {
        // Qt Test runs this before the other tests and skips them if it fails. Without these
        // checks, a run meant for a system lacking nameless files could quietly take the ordinary
        // path and pass without having tested the other one.
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY, 0600);
        if (qEnvironmentVariableIsSet("BRANTEL_NO_NAMELESS_FILES")) {
            QCOMPARE(fd, -1);
            QCOMPARE(errno, EOPNOTSUPP);
        }
        // Here the nameless file must open and only giving it a name may fail. AT_EMPTY_PATH makes
        // linkat act on the descriptor itself, so a valid fd is needed first.
        if (qEnvironmentVariableIsSet("BRANTEL_NO_LINK_BY_DESCRIPTOR")) {
            QVERIFY(fd >= 0);
            QCOMPARE(::linkat(fd, "", AT_FDCWD, (folder + "/linked").constData(), AT_EMPTY_PATH),
                     -1);
        }
        // With neither variable set, a file system without O_TMPFILE is no failure: fd is then -1
        // and there is nothing to close.
        if (fd >= 0)
            ::close(fd);
    }

    void aReplacedFileKeepsItsPermissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("private") << 0600;
        QTest::newRow("group readable, executable") << 0750;
        // Writing to a file of this mode in place would be refused to an ordinary user; putting a
        // new file in its place needs write permission on the folder instead.
        QTest::newRow("read-only") << 0444;
    }
    void aReplacedFileKeepsItsPermissions()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("file");
        writeFile(path, "old");
        // Set explicitly, since the mode a newly created file gets depends on the umask of whoever
        // runs the test.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);

        QVERIFY(writeWholeFile(path, QByteArrayView("new contents")).ok);
        QCOMPARE(readFile(path), QByteArray("new contents"));
        QCOMPARE(permissionsOf(path), mode_t(mode));
        QCOMPARE(namesIn(dir.path()), QStringList{"file"});
    }

    void aNewFileTakesThePermissionsTheUmaskAllows()
    {
        QTemporaryDir dir;
        // The umask belongs to the whole process, so it is put back before QVERIFY, which returns
        // from the function when it fails. The expected mode is 0666 without the bits of 027, that
        // is 0640.
        const mode_t mask = ::umask(027);
        const bool written = writeWholeFile(dir.filePath("new"), QByteArrayView("x")).ok;
        ::umask(mask);
        QVERIFY(written);
        QCOMPARE(permissionsOf(dir.filePath("new")), mode_t(0640));
    }

    void aReplacedFileKeepsItsOwnerAndGroup()
    {
#ifdef BRANTEL_PORTABLE
        QSKIP("only the POSIX build keeps a replaced file's owner and group");
#endif
        if (::geteuid() != 0)
            QSKIP("only a privileged process may give a file away");
        QTemporaryDir dir;
        const QString path = dir.filePath("file");
        writeFile(path, "old");
        // Owner and group get different numbers, so that a mix-up of the two would show.
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65533) == 0);

        QVERIFY(writeWholeFile(path, QByteArrayView("new")).ok);
        const QFileInfo info(path);
        QCOMPARE(info.ownerId(), 65534u);
        QCOMPARE(info.groupId(), 65533u);
    }

    // `link` is made as `link` -> `pointsTo`, relative to the folder; `file` is where the
    // bytes must arrive. Other links of the chain are made beforehand.
    void aSymbolicLinkIsWrittenThroughAndStays_data()
    {
        QTest::addColumn<QString>("pointsTo");
        QTest::addColumn<QString>("file");
        QTest::newRow("beside it") << "real"
                                   << "real";
        QTest::newRow("into another folder") << "other/real"
                                             << "other/real";
        QTest::newRow("absolute") << "/other/real"
                                  << "other/real";
        QTest::newRow("through a second link") << "second"
                                               << "other/real";
        QTest::newRow("to nothing yet") << "other/new"
                                        << "other/new";
    }
    void aSymbolicLinkIsWrittenThroughAndStays()
    {
        QFETCH(QString, pointsTo);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("other"));
        writeFile(dir.filePath("real"), "old");
        writeFile(dir.filePath("other/real"), "old");
        QVERIFY(QFile::link("other/real", dir.filePath("second")));
        // The folder's path is not known when the rows are made, so a leading slash marks a target
        // to be made absolute here: "/other/real" becomes the folder's path followed by
        // "/other/real". Other targets stay relative in the link.
        const QString target = pointsTo.startsWith('/') ? dir.path() + pointsTo : pointsTo;
        QVERIFY(::symlink(QFile::encodeName(target).constData(),
                          QFile::encodeName(dir.filePath("link")).constData()) == 0);

        QVERIFY(writeWholeFile(dir.filePath("link"), QByteArrayView("new")).ok);
        QCOMPARE(readFile(dir.filePath(file)), QByteArray("new"));
        QVERIFY(QFileInfo(dir.filePath("link")).isSymLink());
        // symLinkTarget() gives an absolute path even for a relative link, so the expected target
        // is resolved against the folder too.
        QCOMPARE(QFile::symLinkTarget(dir.filePath("link")),
                 QFileInfo(QDir(dir.path()), target).absoluteFilePath());
        const QStringList expected{"link", "other", "real", "second"};
        QCOMPARE(namesIn(dir.path()), expected);
        // The folder "other" holds "real" from the start, and "new" as a second name only in the
        // row whose link pointed to nothing. A further name would be a leftover beside the link's
        // target.
        QVERIFY(namesIn(dir.filePath("other")).size() == (file == "other/new" ? 2 : 1));
    }

    void aLinkLoopIsAFailureThatWritesNothing()
    {
        QTemporaryDir dir;
        // A link may be made before its target exists, which lets a point to b and b back to a.
        QVERIFY(QFile::link("b", dir.filePath("a")));
        QVERIFY(QFile::link("a", dir.filePath("b")));
        const FileWriteResult result = writeWholeFile(dir.filePath("a"), QByteArrayView("x"));
        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(namesIn(dir.path()), (QStringList{"a", "b"}));
    }

    // Renamed over, a device or a pipe would be gone, and a file in its place.
    void aDeviceOrPipeOfThatNameIsNotReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("written");
        QTest::newRow("named pipe") << "pipe"
                                    << "out.gpl";
        QTest::newRow("a link to a named pipe") << "pipe"
                                                << "link";
        QTest::newRow("a device") << "device"
                                  << "out.gpl";
    }
    void aDeviceOrPipeOfThatNameIsNotReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, written);
        QTemporaryDir dir;
        const QByteArray node = QFile::encodeName(dir.filePath("out.gpl"));
        if (kind == "pipe")
            QCOMPARE(::mkfifo(node.constData(), 0600), 0);
        else if (::mknod(node.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("making a device node needs the privilege to");
        // Made in every row, used or not, so that the list of names expected at the end is the
        // same for all.
        QVERIFY(QFile::link("out.gpl", dir.filePath("link")));

        const FileWriteResult result = writeWholeFile(dir.filePath(written), QByteArrayView("x"));
        QVERIFY(!result.ok);
        // The wording is compared exactly, so a change to this message must be made here as well.
        QCOMPARE(result.reason, QString("it is not an ordinary file"));
        struct stat info;
        QCOMPARE(::stat(node.constData(), &info), 0);
        QVERIFY(kind == "pipe" ? S_ISFIFO(info.st_mode) : S_ISCHR(info.st_mode));
        QCOMPARE(namesIn(dir.path()), (QStringList{"link", "out.gpl"}));
    }

    void progressIsToldInStepsAsTheBytesGoOut()
    {
        QTemporaryDir dir;
        const Pieces pieces;
        std::vector<qint64> steps;
        const FileWriteResult result = writeWholeFile(
            dir.filePath("out"), pieces.views, [&](qint64 bytes) { steps.push_back(bytes); });
        QVERIFY(result.ok);
        QCOMPARE(readFile(dir.filePath("out")), pieces.joined);
        qint64 total = 0;
        for (const qint64 step : steps) {
            QVERIFY(step > 0 && step <= kWriteStep);
            total += step;
        }
        QCOMPARE(total, pieces.joined.size());
        // Only a lower bound: it follows from no step exceeding kWriteStep. Finer steps, even one
        // for each 700-byte piece, would pass too.
        QVERIFY(qint64(steps.size()) >= pieces.joined.size() / kWriteStep);
    }

    // A caller that saw no file of the name may skip the look-up; should one have appeared
    // meanwhile, it is replaced whole and nothing else is left in the folder.
    void aFileThatAppearedWhereNoneWasSeenIsReplacedWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out");
        writeFile(path, "appeared meanwhile");
        const Pieces pieces;
        // The caller's claim is untrue here on purpose, as the file was written just above.
        QVERIFY(writeWholeFile(path, pieces.views, {}, TargetKnown::Absent).ok);
        QCOMPARE(readFile(path), pieces.joined);
        QCOMPARE(namesIn(dir.path()), QStringList{"out"});
    }

    // Progress never runs ahead of the file, and a write cut short leaves neither a
    // partial file under the final name nor a temporary file.
    void aWriteCutShortLeavesTheFolderAsItWas_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file") << true;
    }
    void aWriteCutShortLeavesTheFolderAsItWas()
    {
        QFETCH(bool, replacing);
        QTemporaryDir dir;
        const QString path = dir.filePath("out");
        if (replacing)
            writeFile(path, "old");
        const Pieces pieces;
        // Two whole steps fit and the third is cut 300 bytes in. The pieces must stay larger than
        // this limit, or the write would succeed; keep that in mind when changing kWriteStep or
        // Pieces.
        const rlim_t limit = 2 * kWriteStep + 300;
        qint64 reported = 0;
        FileWriteResult result;
        {
            // The inner block ends the limit's lifetime right after the write; result is declared
            // outside it to outlive it.
            const FileSizeLimit cut(limit);
            result = writeWholeFile(path, pieces.views, [&](qint64 bytes) { reported += bytes; });
        }
        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
        // At least one step's worth was reported, so the write failed midway and not before its
        // first byte.
        QVERIFY(reported >= kWriteStep);
        QVERIFY(reported <= qint64(limit));
        QCOMPARE(namesIn(dir.path()), replacing ? QStringList{"out"} : QStringList());
        if (replacing)
            QCOMPARE(readFile(path), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "whole_file_test.moc"
