// File > Import Edited Pictures... opens the import dialog over the main window, in the
// folders the main window shows, and Close leaves it.

#include "import_window/frmImport.h"
#include "main_window/main_window_fixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

class ImportMenuTest : public QObject {
    Q_OBJECT

private slots:
    void theFileMenuOpensTheImportDialog()
    {
        MainWindowFixture f;
        f.folderWith("game", {"a.bmp"});
        frmMain& w = f.start();
        QCOMPARE(f.action("mnuImport")->text(), QString("&Import Edited Pictures..."));

        QString title, originals;
        bool owned = false;
        // Registered before the trigger, which returns only after the dialog has closed. The
        // values are copied because the dialog may be gone when they are compared.
        whenModalShows([&](QDialog* dialog) {
            title = dialog->windowTitle();
            owned = qobject_cast<frmImport*>(dialog) && dialog->parentWidget() == &w;
            originals = dialog->findChild<QLineEdit*>("txtOriginals")->text();
            clickIn(dialog, "cmdClose");
        });
        f.action("mnuImport")->trigger();

        QCOMPARE(title, QString("Import Edited Pictures"));
        QVERIFY(owned);
        QCOMPARE(originals, f.s().SourceDir);
        // Without this, two empty strings would pass the comparison above.
        QVERIFY(!originals.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The folders on screen, not the ones stored: the originals are the pictures listed,
    // the edited pictures are looked for where the conversions went.
    void theDialogStartsInTheFoldersOnScreen()
    {
        MainWindowFixture f;
        f.folderWith("game", {"a.bmp"});
        const QString listed = f.folderWith("typed", {"b.bmp"});
        const QString converted = f.path("converted");
        QDir().mkpath(converted);
        f.start();
        f.box("lstSource")->setEditText(listed);
        f.box("lstDest")->setEditText(converted);

        QString originals, editedStart;
        whenModalShows([&](QDialog* dialog) {
            originals = dialog->findChild<QLineEdit*>("txtOriginals")->text();
            whenModalShows([&](QDialog* files) {
                if (auto* browse = qobject_cast<QFileDialog*>(files))
                    editedStart = browse->directory().absolutePath();
                files->reject();
            });
            clickIn(dialog, "cmdAdd");
            clickIn(dialog, "cmdClose");
        });
        f.action("mnuImport")->trigger();

        QCOMPARE(originals, listed);
        QCOMPARE(editedStart, converted);
        QVERIFY(f.s().SourceDir != listed);
    }
};

QTEST_MAIN(ImportMenuTest)
#include "import_menu_test.moc"
