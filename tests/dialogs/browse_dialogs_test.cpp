// The folder and file browse dialogs driven as a user would: where they open for a
// BrowsePath, what OK, Cancel, Escape and the title bar hand back, and the drive of a path.

#include "dialogs/drive_list.h"
#include "dialogs/file_list.h"
#include "dialogs/folder_list.h"
#include "dialogs/frmBrowse.h"
#include "dialogs/frmFileBrowse.h"
#include "dialogs/frmSave.h"
#include "engine/state.h"
#include "platform/volumes.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace brantel;
using namespace brantel::testing;

namespace {

// base/Games/data holds palettes and other files; base/Games/empty holds nothing.
struct BrowseFixture {
    BrowseFixture()
    {
        QDir(base()).mkpath(QStringLiteral("Games/data"));
        QDir(base()).mkpath(QStringLiteral("Games/empty"));
        // The names are chosen for the "*.pal" pattern: base.pal and NIGHT.PAL match it in
        // different letter case, readme.txt does not match, and .hidden.pal matches but is a
        // hidden file. Tests that list Games/data compare against exactly the first two, so a file
        // added here can change their expected lists.
        for (const char* name : {"base.pal", "NIGHT.PAL", "readme.txt", ".hidden.pal"})
            writeFile(at(QStringLiteral("Games/data/") + name), "x");
    }

    QString base() const { return m_temp.path(); }
    // "%base%" in a test's row stands for the fixture's folder.
    QString at(const QString& relative) const { return base() + u'/' + relative; }
    // Takes its argument by value because QString::replace edits in place. The rows need the
    // placeholder since a _data function runs before the test body has made its fixture, when the
    // temporary folder's name is not yet known.
    QString expand(QString text) const { return text.replace(QStringLiteral("%base%"), base()); }
    State& s() { return m_state; }

    // Removes the folder and its contents when the fixture is destroyed, so no test sees files or
    // a State left by another.
    QTemporaryDir m_temp;
    // The dialogs are given a reference to this State, and the tests change it after constructing
    // them. Declare the fixture before the dialog in a test, so that the dialog is destroyed
    // first.
    State m_state;
};

// Shows the dialog as its callers do, modally, and lets `act` play the user, who must
// close it.
void runModal(QDialog& dialog, const std::function<void()>& act)
{
    // Has to be set up before exec(), which does not return until the dialog is closed.
    whenModalShows([&](QDialog* shown) {
        QCOMPARE(shown, &dialog);
        // Clicks are aimed with visualRect(), which needs a window that has been shown and laid
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        act();
    });
    // The result code is not looked at: the tests judge a use of the dialog by what it leaves in
    // the State.
    dialog.exec();
}

// Finds the first row whose text equals `text` exactly and double-clicks the middle of it. The
// events go to the viewport because that is the widget which receives an item view's mouse input,
// and visualRect() is in its coordinates.
void doubleClickEntry(QListView* list, const QString& text)
{
    QAbstractItemModel* model = list->model();
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    const QPoint centre = list->visualRect(found.first()).center();
    // A user's double click begins with an ordinary click, so the list gets that first and can
    // select the row before the double click arrives.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// Reads the display texts in row order, as a copy: call it again after navigating, because an
// earlier result does not follow the list.
QStringList entries(QListView* list)
{
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->index(row, 0).data().toString());
    return names;
}

// How the user leaves a dialog without OK.
void leave(QDialog& dialog, const QString& how, const char* cancelButton)
{
    // The button's object name is passed in because the dialogs differ: "CancelButton" in the
    // folder browse, "cmdCancel" in the file dialogs. A `how` other than "Cancel" or "Escape"
    // closes the window, which is how the rows' "close" works.
    if (how == "Cancel")
        clickIn(&dialog, cancelButton);
    else if (how == "Escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close(); // the title bar's close button
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like another plus _data supplies its rows,
// and the test body then runs once per row with a fresh fixture and dialog.
class BrowseDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theDriveOfAPathIsTheLongestRoot_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("drive");
        QTest::newRow("inside a volume") << "/home/ann/Games"
                                         << "/home";
        QTest::newRow("the volume's own root") << "/home"
                                               << "/home";
        // "/homework" starts with the text "/home", but the next character is not a separator, so
        // that root does not count and "/" is left.
        QTest::newRow("a longer name is not inside") << "/homework"
                                                     << "/";
        QTest::newRow("the root") << "/"
                                  << "/";
        // Three roots contain this path: "/", "/home" and "/home/ann/usb". The longest one wins.
        QTest::newRow("nested volume") << "/home/ann/usb/x"
                                       << "/home/ann/usb";
        QTest::newRow("a drive letter") << "C:/Games"
                                        << "C:/";
        // No root is a prefix of a relative path, so the answer is an empty string rather than a
        // default drive.
        QTest::newRow("not absolute") << "Games/data"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void theDriveOfAPathIsTheLongestRoot()
    {
        QFETCH(QString, path);
        QFETCH(QString, drive);
        // The roots are passed in, so the result does not depend on the machine's volumes. Shorter
        // roots stand before longer ones, so taking the first match would fail the rows for
        // "/home".
        const QStringList roots{"/", "/home", "/home/ann/usb", "C:/"};
        QCOMPARE(volumeRootOf(path, roots), drive);
    }

    void folderBrowseOpensAtBrowsePathAndOkHandsItBack_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << "%base%/Games/data"
                                << "%base%/Games/data";
        QTest::newRow("trailing separator") << "%base%/Games/data/"
                                            << "%base%/Games/data";
        // The counterpart of the row above: a trailing separator is dropped, except where it is
        // the whole path.
        QTest::newRow("root keeps its separator") << "/"
                                                  << "/";
        // Neither "gone" nor "deeper" exists, so the dialog climbs to the nearest folder that
        // does, here Games.
        QTest::newRow("missing folder") << "%base%/Games/gone/deeper"
                                        << "%base%/Games";
        // A relative path is not resolved against the current folder. It leaves the lists alone,
        // and in a dialog not used before they stand at the process's current folder.
        QTest::newRow("not absolute: where it was") << "Games/data" << QDir::currentPath();
    }
    void folderBrowseOpensAtBrowsePathAndOkHandsItBack()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        BrowseFixture f;
        frmBrowse dialog(f.s());
        // Set after the dialog is constructed, so this also checks that the start folder is taken
        // when the dialog is shown, not when it is made.
        f.s().BrowsePath = f.expand(given);
        runModal(dialog, [&] { clickIn(&dialog, "OKButton"); });
        QCOMPARE(f.s().BrowsePath, f.expand(expected));
        // The drive box must agree with the folder that was opened. The expected drive is worked
        // out from the mounted volumes because the temporary folder may lie on a different one
        // from machine to machine.
        QCOMPARE(childOf<DriveList>(&dialog, "Drive1")->currentText(),
                 volumeRootOf(f.expand(expected), mountedVolumeRoots()));
    }

    void folderBrowseNavigatesAndKeepsItsPlaceBetweenUses()
    {
        BrowseFixture f;
        frmBrowse dialog(f.s());
        auto* folders = childOf<FolderList>(&dialog, "Dir1");
        f.s().BrowsePath = f.at("Games");
        runModal(dialog, [&] {
            const QStringList shown = entries(folders);
            // The list begins with the folders leading down to the open one, and their number
            // depends on where the temporary folder is. Comparing just the tail, the open folder
            // followed by its sub-folders, avoids that.
            QCOMPARE(shown.mid(shown.size() - 3), (QStringList{"Games", "data", "empty"}));
            doubleClickEntry(folders, "data");
            QCOMPARE(entries(folders).last(), QString("data")); // no sub-folders
            clickIn(&dialog, "OKButton");
        });
        QCOMPARE(f.s().BrowsePath, f.at("Games/data"));

        f.s().BrowsePath.clear(); // the lists stay where the last use left them
        // Enter in the folder list ends this second use because the highlighted entry is the open
        // folder, data, itself.
        runModal(dialog, [&] { QTest::keyClick(folders, Qt::Key_Return); });
        QCOMPARE(f.s().BrowsePath, f.at("Games/data"));
    }

    // Sub-folders come in name order whatever their letter case; Enter opens the highlighted
    // one and, on the open folder itself, is OK.
    void folderListEnterOpensTheHighlightedFolder()
    {
        BrowseFixture f;
        // Made out of order and in mixed case: a plain character comparison would put the capitals
        // first and give Bravo, Charlie, alpha.
        for (const char* name : {"Bravo", "alpha", "Charlie"})
            QDir(f.base()).mkpath(QStringLiteral("Games/sorted/") + name);
        frmBrowse dialog(f.s());
        auto* folders = childOf<FolderList>(&dialog, "Dir1");
        f.s().BrowsePath = f.at("Games/sorted");
        runModal(dialog, [&] {
            const QStringList shown = entries(folders);
            QCOMPARE(shown.mid(shown.size() - 4),
                     (QStringList{"sorted", "alpha", "Bravo", "Charlie"}));
            // The highlight starts on the open folder, "sorted", so one step down reaches "alpha".
            QTest::keyClick(folders, Qt::Key_Down);
            QTest::keyClick(folders, Qt::Key_Return);
            // The first Enter navigates and must not close the dialog. The second, below, finds
            // the highlight on the folder now open and acts as OK.
            QVERIFY(dialog.isVisible());
            QCOMPARE(folders->folder(), f.at("Games/sorted/alpha"));
            QCOMPARE(entries(folders).last(), QString("alpha"));
            QTest::keyClick(folders, Qt::Key_Return);
        });
        QCOMPARE(f.s().BrowsePath, f.at("Games/sorted/alpha"));
    }

    void pickingADriveOpensTheFolderLastOpenOnIt()
    {
        BrowseFixture f;
        frmBrowse dialog(f.s());
        auto* drives = childOf<DriveList>(&dialog, "Drive1");
        auto* folders = childOf<FolderList>(&dialog, "Dir1");
        const QString unmounted = f.at("unmounted"); // a drive that is not ready
        // The order matters to the arrow keys below: Up from the fixture's folder reaches "/", and
        // Down reaches the drive that is not ready.
        drives->setVolumes({"/", f.base(), unmounted});
        const QString elsewhere = QDir::cleanPath(QDir::tempPath()); // on "/", outside base
        f.s().BrowsePath = elsewhere;
        // This first use exists to give "/" a last open folder. The second use starts on the other
        // drive and must still find it, so the memory is kept per drive and between uses of the
        // same dialog.
        runModal(dialog, [&] { clickIn(&dialog, "OKButton"); });
        f.s().BrowsePath = f.at("Games/data");
        runModal(dialog, [&] {
            QCOMPARE(drives->currentText(), f.base());
            QTest::keyClick(drives, Qt::Key_Up);
            QCOMPARE(folders->folder(), elsewhere);
            QTest::keyClick(drives, Qt::Key_Down);
            QCOMPARE(folders->folder(), f.at("Games/data"));
            // The folder for this drive was never created, so it cannot be opened and the
            // selection goes back to the previous drive with its folder unchanged.
            QTest::keyClick(drives, Qt::Key_Down);
            QCOMPARE(drives->currentText(), f.base()); // refused, and still usable
            QCOMPARE(folders->folder(), f.at("Games/data"));
            clickIn(&dialog, "OKButton");
        });
        QCOMPARE(f.s().BrowsePath, f.at("Games/data"));
    }

    // The title bar is a Cancel too: handing back the caller's own value would be taken
    // for a choice.
    void folderBrowseCancelEscapeAndTitleBar_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("title bar") << "close";
    }
    void folderBrowseCancelEscapeAndTitleBar()
    {
        QFETCH(QString, how);
        BrowseFixture f;
        frmBrowse dialog(f.s());
        f.s().BrowsePath = f.at("Games");
        runModal(dialog, [&] {
            // Moves away from the starting folder first, so the empty result shows that neither
            // the caller's Games nor the newly opened Games/data is handed back.
            doubleClickEntry(childOf<FolderList>(&dialog, "Dir1"), "data");
            leave(dialog, how, "CancelButton");
        });
        QCOMPARE(f.s().BrowsePath, QString());
    }

    void fileBrowseOpensAtTheFolderPart_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file path") << "%base%/Games/data/base.pal"
                                   << "%base%/Games/data";
        // The text after the last separator is taken as a file name even when it names a folder:
        // "data" is cut off and Games opens.
        QTest::newRow("folder without separator") << "%base%/Games/data"
                                                  << "%base%/Games";
        QTest::newRow("file in the root") << "/base.pal"
                                          << "/";
        // The file name is cut first, leaving "gone", which does not exist, so the nearest
        // existing parent opens.
        QTest::newRow("missing folder") << "%base%/gone/base.pal"
                                        << "%base%";
        QTest::newRow("no folder part: where it was") << "base.pal" << QDir::currentPath();
    }
    void fileBrowseOpensAtTheFolderPart()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        BrowseFixture f;
        frmFileBrowse dialog(f.s());
        f.s().BrowsePath = f.expand(given);
        f.s().BrowsePattern = QStringLiteral("*.pal");
        // BrowseFile has not been set, so OK can be pressed at once, unlike in the next test,
        // where a current name keeps it disabled until a file is clicked.
        runModal(dialog, [&] { clickIn(&dialog, "cmdOK"); }); // no file selected
        QCOMPARE(f.s().BrowsePath, f.expand(expected));
        QCOMPARE(f.s().BrowseFile, QString());
    }

    void fileBrowseListsMatchingFilesAndHandsBackTheChoice()
    {
        BrowseFixture f;
        frmFileBrowse dialog(f.s());
        auto* files = childOf<FileList>(&dialog, "File1");
        auto* ok = childOf<QPushButton>(&dialog, "cmdOK");
        f.s().BrowsePath = f.at("Games/data/base.pal");
        f.s().BrowsePattern = QStringLiteral("*.pal");
        f.s().BrowseFile = QStringLiteral("base.pal"); // a current name: OK waits for a click
        runModal(dialog, [&] {
            // The pattern ignores letter case, and .hidden.pal is left out although it matches.
            QCOMPARE(entries(files), (QStringList{"base.pal", "NIGHT.PAL"}));
            QVERIFY(!ok->isEnabled());
            // A double click on a file selects it and enables OK but does not close the dialog, so
            // OK still has to be pressed.
            doubleClickEntry(files, "NIGHT.PAL");
            QVERIFY(ok->isEnabled());
            clickIn(&dialog, "cmdOK");
        });
        QCOMPARE(f.s().BrowsePath, f.at("Games/data"));
        QCOMPARE(f.s().BrowseFile, QString("NIGHT.PAL"));
    }

    // A click in the file list fills the name box; what is typed there is handed back as
    // it stands. The next use starts with an empty box, so Enter alone replaces nothing.
    void saveAsHandsBackTheNameAsTypedAndStartsEmptyNextTime()
    {
        BrowseFixture f;
        frmSave dialog(f.s());
        auto* name = childOf<QLineEdit>(&dialog, "txtFilename");
        f.s().BrowsePath = f.at("Games/data/base.pal");
        f.s().BrowsePattern = QStringLiteral("*.pal");
        runModal(dialog, [&] {
            QCOMPARE(entries(childOf<FileList>(&dialog, "File1")),
                     (QStringList{"base.pal", "NIGHT.PAL"}));
            doubleClickEntry(childOf<FileList>(&dialog, "File1"), "NIGHT.PAL");
            QCOMPARE(name->text(), QString("NIGHT.PAL"));
            // Neither split nor completed: "sub/" is not moved into BrowsePath, and no ".pal" is
            // added from the pattern.
            name->setText(QStringLiteral("sub/blue"));
            clickIn(&dialog, "cmdOK");
        });
        QCOMPARE(f.s().BrowsePath, f.at("Games/data"));
        QCOMPARE(f.s().BrowseFile, QString("sub/blue"));

        f.s().BrowsePath = f.at("Games/empty/new.pal");
        runModal(dialog, [&] {
            // The same dialog object is shown again, so without clearing, "sub/blue" would still
            // be in the box.
            QCOMPARE(name->text(), QString());
            QTest::keyClick(name, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QTest::keyClicks(name, "red");
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(f.s().BrowsePath, f.at("Games/empty"));
        QCOMPARE(f.s().BrowseFile, QString("red"));
    }

    void saveAsWithAnEmptyNameStaysOpen()
    {
        BrowseFixture f;
        frmSave dialog(f.s());
        auto* name = childOf<QLineEdit>(&dialog, "txtFilename");
        f.s().BrowsePath = f.at("Games/data/base.pal");
        // A name already in the State must not be put in the box: OK below has to find it empty,
        // and typing "blue" has to give exactly "blue".
        f.s().BrowseFile = QStringLiteral("before");
        runModal(dialog, [&] {
            clickIn(&dialog, "cmdOK");
            QVERIFY(dialog.isVisible());
            QTest::keyClick(name, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QTest::keyClicks(name, "blue");
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(f.s().BrowseFile, QString("blue"));
    }

    // A name chosen, then left in any way: nothing is handed back.
    void fileDialogsCancelEscapeAndTitleBar_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("how");
        for (const bool saveAs : {false, true}) {
            // Goes into the row name through addRow's format, giving six distinct names such as
            // "save-as, Escape".
            const char* dialog = saveAs ? "save-as" : "file browse";
            QTest::addRow("%s, Cancel", dialog) << saveAs << "Cancel";
            QTest::addRow("%s, Escape", dialog) << saveAs << "Escape";
            QTest::addRow("%s, title bar", dialog) << saveAs << "close";
        }
    }
    void fileDialogsCancelEscapeAndTitleBar()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, how);
        BrowseFixture f;
        // Held as a QDialog so that one body serves both classes. Declared after the fixture, it
        // is destroyed before the State it refers to.
        std::unique_ptr<QDialog> dialog;
        if (saveAs)
            dialog = std::make_unique<frmSave>(f.s());
        else
            dialog = std::make_unique<frmFileBrowse>(f.s());
        f.s().BrowsePath = f.at("Games/data/base.pal");
        f.s().BrowsePattern = QStringLiteral("*.pal");
        // A value from an earlier use: leaving the dialog must clear this too, not just avoid
        // writing the clicked name.
        f.s().BrowseFile = QStringLiteral("left by another dialog");
        runModal(*dialog, [&] {
            doubleClickEntry(childOf<FileList>(dialog.get(), "File1"), "base.pal");
            leave(*dialog, how, "cmdCancel");
        });
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.s().BrowsePath, QString());
        QCOMPARE(f.s().BrowseFile, QString());
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(BrowseDialogsTest)
#include "browse_dialogs_test.moc"
