// The private temporary folder: only its owner may enter it, and it is gone however the
// run ends: normally, or by a signal that ends a program.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

namespace {

// Starts the holder and returns the folder it made, "" on failure.
QString startHolder(QProcess& holder, const QString& systemTemp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), systemTemp);
    holder.setProcessEnvironment(environment);
    holder.start(QStringLiteral(BRANTEL_TEMP_FOLDER_HOLDER), QStringList());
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
        QTemporaryDir systemTemp;
        QProcess holder;
        const QString folder = startHolder(holder, systemTemp.path());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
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
};

QTEST_GUILESS_MAIN(TempFolderTest)
#include "temp_folder_test.moc"
