// The private temporary folder: only its owner may enter it, and it is gone however the
// run ends: normally, or by a signal that ends a program, or, killed outright, at the next
// start; and a signal takes the writes in flight with it.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

namespace {

// Starts the holder (replacing `replaced`, when given) and returns the folder it made, ""
// on failure.
QString startHolder(QProcess& holder, const QString& systemTemp, const QString& replaced = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), systemTemp);
    holder.setProcessEnvironment(environment);
    holder.start(QStringLiteral(BRANTEL_TEMP_FOLDER_HOLDER),
                 replaced.isEmpty() ? QStringList() : QStringList{replaced});
    if (!holder.waitForReadyRead(30000))
        return {};
    return QString::fromLocal8Bit(holder.readLine().trimmed());
}

} // namespace

class TempFolderTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheOwnerMayEnterIt()
    {
        QTemporaryDir systemTemp;
        QProcess holder;
        const QString folder = startHolder(holder, systemTemp.path());
        QVERIFY(folder.startsWith(systemTemp.path() + "/brantel-"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        QCOMPARE(info.st_uid, ::geteuid());
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
    }

    void itIsGoneHoweverTheRunEnds_data()
    {
        QTest::addColumn<int>("signal"); // 0: the input ends, the holder returns
        QTest::newRow("normal end") << 0;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void itIsGoneHoweverTheRunEnds()
    {
        QFETCH(int, signal);
#ifdef BRANTEL_PORTABLE
        if (signal != 0)
            QSKIP("only the POSIX build catches signals; the portable one relies on the next "
                  "start");
#endif
        QTemporaryDir systemTemp;
        QProcess holder;
        const QString folder = startHolder(holder, systemTemp.path());
        // The holder's three files and the run's owner file.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4);
        if (signal == 0)
            holder.closeWriteChannel();
        else
            QCOMPARE(::kill(pid_t(holder.processId()), signal), 0);
        QVERIFY(holder.waitForFinished(30000));
        // A signal still ends the run as it would have, so the caller sees why it ended.
        QCOMPARE(holder.exitStatus(), signal == 0 ? QProcess::NormalExit : QProcess::CrashExit);
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(QDir(systemTemp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A signal during a write that replaces a file leaves the file as it was, and nothing
    // beside it.
    void aSignalRemovesTheWriteInFlight_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSignalRemovesTheWriteInFlight()
    {
#ifdef BRANTEL_PORTABLE
        QSKIP("only the POSIX build catches signals");
#endif
        QFETCH(int, signal);
        QTemporaryDir systemTemp;
        QTemporaryDir outputs;
        const QString target = outputs.filePath(QStringLiteral("out.bmp"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old bytes") == 9);
        old.close();
        QProcess holder;
        QVERIFY(!startHolder(holder, systemTemp.path(), target).isEmpty());
        const QDir folder(outputs.path());
        const auto names = [&folder] {
            return folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        };
        QCOMPARE(names().size(), 2); // the target and the write's file beside it
        QCOMPARE(::kill(pid_t(holder.processId()), signal), 0);
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QCOMPARE(names(), QStringList{QStringLiteral("out.bmp")});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old bytes"));
        QCOMPARE(QDir(systemTemp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The next start removes what a run killed outright left, and nothing of a run that
    // still runs, or of one that is only now making its folder.
    void theNextStartRemovesFoldersOfEndedRuns_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<bool>("removed");
        QTest::newRow("killed run") << QStringLiteral("killed") << true;
        QTest::newRow("running run") << QStringLiteral("running") << false;
        QTest::newRow("folder without owner file") << QStringLiteral("being made") << false;
    }
    void theNextStartRemovesFoldersOfEndedRuns()
    {
        QFETCH(QString, earlier);
        QFETCH(bool, removed);
        QTemporaryDir systemTemp;
        QProcess first;
        QString folder;
        if (earlier == QLatin1String("being made")) {
            folder = systemTemp.filePath(QStringLiteral("brantel-AbCdEf"));
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/0")));
        } else {
            folder = startHolder(first, systemTemp.path());
            QVERIFY(!folder.isEmpty());
        }
        if (earlier == QLatin1String("killed")) {
            first.kill();
            QVERIFY(first.waitForFinished(30000));
            QVERIFY(QFileInfo(folder).isDir()); // nothing could remove it
        }
        QProcess next;
        const QString nextFolder = startHolder(next, systemTemp.path());
        QVERIFY(QFileInfo(nextFolder).isDir());
        QCOMPARE(QFileInfo::exists(folder), !removed);
        for (QProcess* holder : {&first, &next}) {
            holder->closeWriteChannel();
            holder->waitForFinished(30000);
        }
    }
};

QTEST_GUILESS_MAIN(TempFolderTest)
#include "temp_folder_test.moc"
