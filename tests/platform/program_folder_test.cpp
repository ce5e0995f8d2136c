// Which folder the program takes as its program folder, and where it converts to by
// default, for the layouts an executable is found in.

#include "platform/program_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace brantel;

// Each row lists folders to make under a fresh temporary root, then paths relative to it: the
// executable's folder and the two answers expected for it. The folders stay empty, since only
// their presence decides the layout.
class ProgramFolderTest : public QObject {
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<QStringList>("folders"); // made below the root
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("destination");
        // cleanPath folds any ".." in the macro, as the expected path is compared as text; the
        // macro must be a string literal to join the one before it.
        const QString installed = QDir::cleanPath("usr/bin/" BRANTEL_DATA_FROM_BINDIR);
        QTest::newRow("build folder") << QStringList{"build/program/data"} << "build/program"
                                      << "build/program"
                                      << "build/program/data";
        QTest::newRow("installed") << QStringList{"usr/bin", installed + "/data"} << "usr/bin"
                                   << installed << "home/Pictures/Brantel";
        // Both data folders exist here, and the one beside the executable wins.
        QTest::newRow("copied program folder beside an installation")
            << QStringList{"usr/bin/data", installed + "/data"} << "usr/bin"
            << "usr/bin"
            << "usr/bin/data";
        // With no data folder anywhere, the executable's own folder is the answer, and the
        // destination is a folder not made yet.
        QTest::newRow("nothing beside the executable") << QStringList{"bare"} << "bare"
                                                       << "bare"
                                                       << "bare/data";
    }
    void layouts()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, executable);
        QFETCH(QString, program);
        QFETCH(QString, destination);
        const QTemporaryDir root;
        const QString r = root.path() + u'/';
        for (const QString& folder : folders)
            QVERIFY(QDir().mkpath(r + folder));

        // Neither home nor its Pictures folder is created: they are handed in as plain paths and
        // reappear only in the answers.
        const ProgramFolders found =
            programFoldersFor(r + executable, r + "home", r + "home/Pictures");
        QCOMPARE(found.program, r + program);
        QCOMPARE(found.destination, r + destination);
        QCOMPARE(found.gameDefault, r + "home/.wine/drive_c/Halvard/Corvane");
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "program_folder_test.moc"
