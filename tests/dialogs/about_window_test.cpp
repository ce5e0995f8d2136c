// The About window: its version text comes from the build, Read Me asks the desktop to
// open the readme and starts nothing itself, and a readme that cannot be opened is
// reported by name while the window stays usable.

#include "dialogs/frmAbout.h"
#include "support/picture_bytes.h"
#include "support/recording_host.h"
#include "support/recording_launcher.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// Each test builds its own Fixture, so no row sees a window, message or launch left by an earlier
// one.
class AboutWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // The window has to be the active one before a test sends keys, because Alt+R and Alt+O
        // reach their buttons as shortcuts, which Qt delivers within the active window. qFatal
        // ends the whole run, since a check that merely returned from the constructor would let
        // the test body carry on.
        Fixture()
        {
            window->show();
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                qFatal("the About window did not show");
        }
        // A test may already have closed the window and so destroyed it. The QPointer is null by
        // then, and deleting null does nothing.
        ~Fixture() { delete window; }

        // The lookup is by object name and the result is used unchecked, so the label must exist
        // in the window under exactly that name.
        QString text(const char* label) const { return window->findChild<QLabel*>(label)->text(); }
        QPushButton* button(const char* name) const
        {
            return window->findChild<QPushButton*>(name);
        }

        // Declaration order matters from here to window: members are initialised from top to
        // bottom, readme needs folder, and the window is handed host, readme and launcher. The
        // destructor body deletes the window before any of them goes.
        QTemporaryDir folder;
        // This is just a path. No file exists there until a test writes one, which is how the
        // missing file row gets its case.
        const QString readme = folder.path() + "/readme.txt";
        RecordingHost host;
        RecordingLauncher launcher;
        // QPointer turns null when the window is destroyed, and okClosesAndDeletesIt relies on
        // that to notice the deletion.
        QPointer<frmAbout> window = new frmAbout(host, readme, launcher);
    };

private slots:
    // The number is the project's, as CMake has it; nothing in the window writes it.
    void showsTheVersionOfTheBuild()
    {
        Fixture f;
        QCOMPARE(f.text("lblVersion"), QString("Version " BRANTEL_PROJECT_VERSION));
        QCOMPARE(f.window->windowTitle(), QString("About Brantel"));
        QCOMPARE(f.text("Label2"), QString("This is the public Beta release of the bitmap "
                                           "conversion utility for Corvane bitmaps."));
    }

    void readMeAsksTheDesktopToOpenTheReadme_data()
    {
        QTest::addColumn<bool>("byAccessKey");
        QTest::newRow("click") << false;
        QTest::newRow("Alt+R") << true;
    }
    void readMeAsksTheDesktopToOpenTheReadme()
    {
        QFETCH(bool, byAccessKey);
        Fixture f;
        writeFile(f.readme, "Brantel\n");
        if (byAccessKey)
            QTest::keyClick(f.window, Qt::Key_R, Qt::AltModifier);
        else
            QTest::mouseClick(f.button("cmdReadme"), Qt::LeftButton);
        // Comparing the whole list also proves that one press leads to exactly one launch.
        QTRY_COMPARE(f.launcher.opened, QStringList{f.readme}); // an access key animates a click
        QVERIFY(f.host.messages.isEmpty());
        QVERIFY(f.window->isVisible());
    }

    // Either way the user learns which file it was, and can try again.
    void aReadmeThatCannotBeOpenedIsReportedByName_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("handlerFound");
        QTest::addColumn<QString>("message");
        // Launches are counted over two clicks. A missing file is noticed before the launcher is
        // asked, so 2 clicks give 0 launches even though a handler is available; with the file
        // present each click asks once, giving 2.
        QTest::addColumn<int>("launches");
        QTest::newRow("missing file")
            << false << true << "The Read Me file %1 does not exist." << 0;
        QTest::newRow("no program for text files")
            << true << false
            << "The Read Me file %1 could not be opened: no program to show text files was "
               "found."
            << 2;
    }
    void aReadmeThatCannotBeOpenedIsReportedByName()
    {
        QFETCH(bool, fileThere);
        QFETCH(bool, handlerFound);
        QFETCH(QString, message);
        QFETCH(int, launches);
        Fixture f;
        if (fileThere)
            writeFile(f.readme, "Brantel\n");
        f.launcher.handlerFound = handlerFound;
        // The second click shows that the first failure left the button working.
        for (int attempt = 0; attempt < 2; ++attempt)
            QTest::mouseClick(f.button("cmdReadme"), Qt::LeftButton);

        QCOMPARE(f.host.messages.size(), 2);
        for (const RecordedMessage& shown : f.host.messages) {
            QCOMPARE(shown.text, message.arg(f.readme));
            QCOMPARE(shown.title, QString("Warning!"));
            QCOMPARE(shown.icon, MessageIcon::Exclamation);
        }
        QCOMPARE(f.launcher.opened.size(), launches);
        QVERIFY(f.window->isVisible());
    }

    // Closing unloads it: the next opening makes a new window.
    void okClosesAndDeletesIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Alt+O") << "Alt+O";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("title bar") << "title bar";
    }
    void okClosesAndDeletesIt()
    {
        QFETCH(QString, how);
        Fixture f;
        if (how == "OK")
            QTest::mouseClick(f.button("cmdOK"), Qt::LeftButton);
        else if (how == "Alt+O")
            QTest::keyClick(f.window, Qt::Key_O, Qt::AltModifier);
        else if (how == "Escape")
            QTest::keyClick(f.window, Qt::Key_Escape);
        else
            f.window->close();
        // The deletion may wait for the event loop, so the check is retried while events are
        // processed. A window that was merely hidden would keep the pointer set and fail here.
        QTRY_VERIFY(f.window.isNull());
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
