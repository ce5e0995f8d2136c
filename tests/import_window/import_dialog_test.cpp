// The Import Edited Pictures dialog: it starts from the main window's palette options,
// lists what it wrote and what it refused and why, refuses a destination that is an input
// folder, and leaves the main window's palette as it was, also after a palette choice.

#include "engine/palette_file.h"
#include "import_window/frmImport.h"
#include "palette_tools/frmPalSelect.h"
#include "preview/frmPreviewToolbar.h"
#include "support/edited_pictures.h"
#include "support/engine_fixture.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

struct ImportFixture : EngineFixture {
    ImportFixture() : preview(s(), host)
    {
        for (const char* folder : {"orig", "out", "ed", "pal/dark"})
            QDir().mkpath(path(folder));
        writeFile(path("pal/12.pal"), paletteFileBytes());
        writeFile(path("current.pal"), QByteArray(24 + 1024, 0));
        s().SourceDir = path("orig");
        s().PaletteDir = path("pal");
        s().DefaultPalette = path("current.pal");
        s().PalettePath = path("current.pal");
        s().PaletteTable = gradientPalette(7);
    }

    void addEdited(frmImport& d, const QStringList& files)
    {
        for (const QString& file : files)
            childOf<QListWidget>(&d, "lstEdited")->addItem(path(file));
    }
    void runImport(frmImport& d, const QString& outDir)
    {
        childOf<QLineEdit>(&d, "txtDest")->setText(path(outDir));
        QTest::mouseClick(childOf<QPushButton>(&d, "cmdImport"), Qt::LeftButton);
    }
    QStringList results(frmImport& d)
    {
        QStringList rows;
        QTableWidget* list = childOf<QTableWidget>(&d, "lstResults");
        for (int i = 0; i < list->rowCount(); ++i)
            rows.append(list->item(i, 0)->text() + " | " + list->item(i, 1)->text());
        return rows;
    }

    frmPreviewToolbar preview;
};

} // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void startsFromTheMainWindowsPaletteOptions()
    {
        ImportFixture f;
        f.s().AutoPal = false;
        frmImport byFile(f.s(), f.host, f.preview);
        QVERIFY(childOf<QRadioButton>(&byFile, "optFile")->isChecked());
        QCOMPARE(childOf<QLineEdit>(&byFile, "txtPalette")->text(), f.path("current.pal"));
        QCOMPARE(childOf<QLineEdit>(&byFile, "txtOriginals")->text(), f.path("orig"));

        f.s().AutoPal = true;
        f.s().Search = true;
        frmImport byIndex(f.s(), f.host, f.preview);
        QVERIFY(childOf<QRadioButton>(&byIndex, "optByIndex")->isChecked());
        QVERIFY(!childOf<QLineEdit>(&byIndex, "txtPalette")->isEnabled());
        QVERIFY(childOf<QLabel>(&byIndex, "lblPaletteFolder")->text().contains("sub-folders"));
    }

    void listsWhatWasWrittenAndWhatWasRefusedAndWhy()
    {
        ImportFixture f;
        f.s().AutoPal = true;
        writeFile(f.path("orig/a.bmp"), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        writeFile(f.path("orig/b.bmp"), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        QVERIFY(saveEdited(f.path("ed/a.png"), 2, 2, {40, 30, 20, 10}));
        QVERIFY(saveEdited(f.path("ed/b.png"), 3, 2, {1, 2, 3, 4, 5, 6}));
        QVERIFY(saveEdited(f.path("ed/c.png"), 2, 2, {1, 2, 3, 4}));
        const Palette before = f.s().PaletteTable;

        frmImport d(f.s(), f.host, f.preview);
        f.addEdited(d, {"ed/a.png", "ed/b.png", "ed/c.png"});
        f.runImport(d, "out");

        QCOMPARE(
            f.results(d),
            (QStringList{"a.png | Written to " + f.path("out/a.bmp"),
                         "b.png | Refused: The edited picture is 3 x 2 pixels; the original " +
                             f.path("orig/b.bmp") + " is 2 x 2.",
                         "c.png | Refused: There is no original " + f.path("orig/c.bmp") + "."}));
        QCOMPARE(childOf<QLabel>(&d, "lblSummary")->text(), "1 written, 2 refused.");
        QCOMPARE(readFile(f.path("out/a.bmp")), vantorFile(2, 2, bytesOf({40, 30, 20, 10}), 12));
        QVERIFY(!QFile::exists(f.path("out/b.bmp")));
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
        QCOMPARE(f.s().PaletteTable, before);
        QVERIFY(f.host.messages.isEmpty());
    }

    // A destination file that leads to an original is never written over it; the other
    // pictures are still written.
    void aDestinationThatLeadsToAnOriginalIsRefused()
    {
        ImportFixture f;
        f.s().AutoPal = true;
        const QByteArray original = vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12);
        writeFile(f.path("orig/a.bmp"), original);
        writeFile(f.path("orig/b.bmp"), original);
        QVERIFY(saveEdited(f.path("ed/a.png"), 2, 2, {40, 30, 20, 10}));
        QVERIFY(saveEdited(f.path("ed/b.png"), 2, 2, {10, 20, 30, 40}));
        QVERIFY(QFile::link(f.path("orig/a.bmp"), f.path("out/a.bmp")));

        frmImport d(f.s(), f.host, f.preview);
        f.addEdited(d, {"ed/a.png", "ed/b.png"});
        f.runImport(d, "out");

        QCOMPARE(f.results(d), (QStringList{"a.png | Refused: The file " + f.path("out/a.bmp") +
                                                " could not be written: it is " +
                                                f.path("orig/a.bmp") + ", which this run reads.",
                                            "b.png | Written to " + f.path("out/b.bmp")}));
        QCOMPARE(readFile(f.path("orig/a.bmp")), original);
        QVERIFY(QFileInfo(f.path("out/a.bmp")).isSymLink());
    }

    void aDestinationThatIsAnInputFolderIsRefusedBeforeAnyFile_data()
    {
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<QString>("message");
        QTest::newRow("the originals' folder")
            << "orig"
            << "The originals' and destination directories must be different.";
        QTest::newRow("the edited files' folder") << "ed"
                                                  << "The edited pictures' and destination "
                                                     "directories must be different";
    }
    void aDestinationThatIsAnInputFolderIsRefusedBeforeAnyFile()
    {
        QFETCH(QString, outDir);
        QFETCH(QString, message);
        ImportFixture f;
        f.s().AutoPal = true;
        const QByteArray original = vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12);
        writeFile(f.path("orig/a.bmp"), original);
        QVERIFY(saveEdited(f.path("ed/a.png"), 2, 2, {40, 30, 20, 10}));

        frmImport d(f.s(), f.host, f.preview);
        f.addEdited(d, {"ed/a.png"});
        f.runImport(d, outDir);

        QCOMPARE(f.host.messages.size(), 1);
        QVERIFY2(f.host.messages[0].text.startsWith(message), qPrintable(f.host.messages[0].text));
        QCOMPARE(f.results(d), QStringList());
        QCOMPARE(readFile(f.path("orig/a.bmp")), original);
        QVERIFY(!QFile::exists(f.path("ed/a.bmp")));
    }

    // Several palette files match: the user's choice colours this import only.
    void thePaletteChoiceServesTheImportOnly()
    {
        ImportFixture f;
        f.s().AutoPal = true;
        f.s().Search = true;
        writeFile(f.path("pal/dark/12.pal"), QByteArray(24 + 1024, 0));
        writeFile(f.path("orig/a.bmp"), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        QVERIFY(saveEdited(f.path("ed/a.png"), 2, 2, {40, 30, 20, 10}));

        frmImport d(f.s(), f.host, f.preview);
        f.addEdited(d, {"ed/a.png"});
        QStringList offered;
        whenModalShows([&offered](QDialog* choice) {
            QVERIFY(qobject_cast<frmPalSelect*>(choice));
            auto* list = childOf<QListWidget>(choice, "lstPalette");
            for (int i = 0; i < list->count(); ++i)
                offered.append(list->item(i)->text());
            list->setCurrentRow(0); // pal/12.pal, the one with the edited colours
            clickIn(choice, "cmdOK");
        });
        f.runImport(d, "out");

        QCOMPARE(offered.size(), 2);
        QCOMPARE(f.results(d), QStringList{"a.png | Written to " + f.path("out/a.bmp")});
        QCOMPARE(readFile(f.path("out/a.bmp")), vantorFile(2, 2, bytesOf({40, 30, 20, 10}), 12));
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
    }
};

QTEST_MAIN(ImportDialogTest)
#include "import_dialog_test.moc"
