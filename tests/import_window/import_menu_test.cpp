// File > Import Edited Pictures... opens the import dialog over the main window, on the
// main window's source folder, and Close leaves it.

#include "import_window/frmImport.h"
#include "main_window/main_window_fixture.h"

#include <QLineEdit>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// Triggers the File menu's import action in a started main window and inspects the modal dialog
// from inside a handler, which copies out what it needs and closes it.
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
};

QTEST_MAIN(ImportMenuTest)
#include "import_menu_test.moc"
