// The Import Edited Pictures dialog: it starts from the main window's palette options,
// lists what it wrote and what it refused and why, refuses a destination that is an input
// folder, and leaves the main window's palette as it was, also after a palette choice.

#include "engine/palette_file.h"
#include "import_window/frmImport.h"
#include "palette_tools/frmPalSelect.h"
#include "preview/frmPreviewToolbar.h"
#include "support/edited_pictures.h"
#include "support/engine_fixture.h"
#include "support/file_drops.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"
#include "support/result_rows.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Each test builds its own fixture and writes only the pictures it needs. The originals go in
// orig, the edited pictures in ed and the results in out. With AutoPal on, a picture of palette
// index 12 is matched to pal/12.pal; a test that needs a second match adds pal/dark/12.pal and
// sets Search.
struct ImportFixture : EngineFixture {
    ImportFixture()
    {
        for (const char* folder : {"orig", "out", "ed", "pal/dark"})
            QDir().mkpath(path(folder));
        writeFile(path("pal/12.pal"), paletteFileBytes());
        // The size is a 24-byte header and 256 entries of four bytes. All bytes are zero, so every
        // colour is black: an import that matched the edited colours against current.pal instead
        // of pal/12.pal could not give back the expected indexes.
        writeFile(path("current.pal"), QByteArray(24 + 1024, 0));
        s().SourceDir = path("orig");
        s().PaletteDir = path("pal");
        s().DefaultPalette = path("current.pal");
        s().PalettePath = path("current.pal");
        // A table that is already loaded when the dialog opens. An import has to leave it alone,
        // which a test checks by copying it first and comparing it afterwards.
        s().PaletteTable = gradientPalette(7);
    }

    // Puts the paths straight into the list widget, without the Add button and its file dialog.
    // Names are relative to the fixture's folder, and each item's text is the full path, the same
    // form a drop leaves in the list.
    void addEdited(frmImport& d, const QStringList& files)
    {
        for (const QString& file : files)
            childOf<QListWidget>(&d, "lstEdited")->addItem(path(file));
    }
    // The click does not return until the import has ended, including any palette choice it opens.
    // A test that expects such a dialog must therefore call whenModalShows before this, or nothing
    // would answer it.
    void runImport(frmImport& d, const QString& outDir)
    {
        childOf<QLineEdit>(&d, "txtDest")->setText(path(outDir));
        QTest::mouseClick(childOf<QPushButton>(&d, "cmdImport"), Qt::LeftButton);
    }
    // Joins the columns of each result row with " | ", so that a whole list can be compared at
    // once and a failure shows readable text. A written picture gives "a.png | Written to" and the
    // path.
    QStringList results(frmImport& d)
    {
        QStringList rows;
        for (const QStringList& row : resultRows(&d))
            rows.append(row.join(" | "));
        return rows;
    }
    // As the main window shows them: the originals listed, the destination of conversions.
    ImportFolders folders() { return {path("orig"), path("ed")}; }
};

} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test: it fills the table for the slot of the same name, which then runs once for each row.
class ImportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void startsFromTheMainWindowsPaletteOptions()
    {
        ImportFixture f;
        // The options must be set before the dialog is built, since the test looks at its controls
        // straight after construction. With AutoPal off, the dialog starts on the single palette
        // file and names it.
        f.s().AutoPal = false;
        frmImport byFile(f.s(), f.host, f.folders());
        QVERIFY(childOf<QRadioButton>(&byFile, "optFile")->isChecked());
        QCOMPARE(childOf<QLineEdit>(&byFile, "txtPalette")->text(), f.path("current.pal"));
        QCOMPARE(childOf<QLineEdit>(&byFile, "txtOriginals")->text(), f.path("orig"));

        // Changing the state now needs a second dialog to show it. With AutoPal on, the palette
        // box is disabled, because each original's index picks the file, and Search makes the
        // folder label mention the sub-folders.
        f.s().AutoPal = true;
        f.s().Search = true;
        frmImport byIndex(f.s(), f.host, f.folders());
        QVERIFY(childOf<QRadioButton>(&byIndex, "optByIndex")->isChecked());
        QVERIFY(!childOf<QLineEdit>(&byIndex, "txtPalette")->isEnabled());
        QVERIFY(childOf<QLabel>(&byIndex, "lblPaletteFolder")->text().contains("sub-folders"));
    }

    void listsWhatWasWrittenAndWhatWasRefusedAndWhy()
    {
        ImportFixture f;
        f.s().AutoPal = true;
        // The last argument, 12, is the palette index stored with the picture, which leads to
        // pal/12.pal. The pixels 1, 2, 3, 4 differ from the edited ones in every place, so an
        // unchanged copy of the original cannot pass for an import.
        writeFile(f.path("orig/a.bmp"), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        writeFile(f.path("orig/b.bmp"), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        QVERIFY(saveEdited(f.path("ed/a.png"), 2, 2, {40, 30, 20, 10}));
        // This picture is one pixel wider than its 2 x 2 original, and the next one has no
        // original at all. Each of the two is refused for a reason of its own while a.png still
        // goes through.
        QVERIFY(saveEdited(f.path("ed/b.png"), 3, 2, {1, 2, 3, 4, 5, 6}));
        QVERIFY(saveEdited(f.path("ed/c.png"), 2, 2, {1, 2, 3, 4}));
        const Palette before = f.s().PaletteTable;

        frmImport d(f.s(), f.host, f.folders());
        f.addEdited(d, {"ed/a.png", "ed/b.png", "ed/c.png"});
        f.runImport(d, "out");

        // The rows keep the order in which the pictures were added, and a refusal in the middle
        // does not stop the run: c.png is still looked at after b.png. An original is found by the
        // edited picture's base name with .bmp.
        QCOMPARE(
            f.results(d),
            (QStringList{"a.png | Written to " + f.path("out/a.bmp"),
                         "b.png | Refused: The edited picture is 3 x 2 pixels; the original " +
                             f.path("orig/b.bmp") + " is 2 x 2.",
                         "c.png | Refused: There is no original " + f.path("orig/c.bmp") + "."}));
        QCOMPARE(childOf<QLabel>(&d, "lblSummary")->text(), "1 written, 2 refused.");
        // Emptied first, so that text left by another program or an earlier copy cannot satisfy
        // the comparison.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(childOf<QPushButton>(&d, "cmdCopy"), Qt::LeftButton);
        // The copied text has a tab between the columns and a line feed after every row, the last
        // one included. Turning " | " back into tabs works because none of these messages contains
        // that sequence.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString(f.results(d).join(u'\n') + u'\n').replace(" | ", "\t"));
        // The row shows only the file name, so the full path of the edited picture has to come
        // from the tooltip. Index 1 is b.png, which shows that a refused picture has one too.
        const QAbstractItemModel* shown = childOf<QAbstractItemView>(&d, "lstResults")->model();
        QCOMPARE(shown->index(1, 0).data(Qt::ToolTipRole).toString(),
                 QDir::toNativeSeparators(f.path("ed/b.png")));
        // The edited colours came back as the palette indexes 40, 30, 20 and 10, and everything
        // else equals an original with index 12. The whole file is compared, so a change outside
        // the pixels would fail as well.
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
        // The first argument is the target and the second the link, so out/a.bmp points at the
        // original. The folders differ, which means the check on the directories alone cannot
        // catch this; opening the link for writing would overwrite orig/a.bmp.
        QVERIFY(QFile::link(f.path("orig/a.bmp"), f.path("out/a.bmp")));

        frmImport d(f.s(), f.host, f.folders());
        f.addEdited(d, {"ed/a.png", "ed/b.png"});
        f.runImport(d, "out");

        QCOMPARE(f.results(d), (QStringList{"a.png | Refused: The file " + f.path("out/a.bmp") +
                                                " could not be written: it is " +
                                                f.path("orig/a.bmp") + ", which this run reads.",
                                            "b.png | Written to " + f.path("out/b.bmp")}));
        QCOMPARE(readFile(f.path("orig/a.bmp")), original);
        // The link must survive too: replacing it with a new regular file would spare the original
        // but is not the refusal the row reports.
        QVERIFY(QFileInfo(f.path("out/a.bmp")).isSymLink());
    }

    // A picture written with a note shows it; one converted with another palette, by the
    // look of it, is refused with the way to choose the palette in this dialog.
    void notesAndWhatToDoAreListed()
    {
        ImportFixture f;
        f.s().AutoPal = false;
        Palette twice = gradientPalette(); // entry 9 has entry 5's colour
        // After this the colour of entry 5 is found twice, at 5 and 9, and the colour entry 9 had
        // before, red 9, green 246, blue 4, is in the palette no more. The first case gives a
        // note, the second a refusal.
        twice[9] = twice[5];
        writeFile(f.path("twice.pal"), paletteFileOf(twice));
        writeFile(f.path("orig/a.bmp"), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        writeFile(f.path("orig/b.bmp"), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        // Only the first pixel differs from the original's 1, 2, 3, 4, and its colour fits entries
        // 5 and 9. The import takes 5, the first, and counts one such pixel in the note.
        QVERIFY(saveEdited(f.path("ed/a.png"), 2, 2, {5, 2, 3, 4}));
        // All four pixels have the colour that twice.pal lost. Four misses out of four is most of
        // the picture, which is what adds the hint about another palette to the refusal.
        QVERIFY(saveEdited(f.path("ed/b.png"), 2, 2, {9, 9, 9, 9}));

        frmImport d(f.s(), f.host, f.folders());
        // Overrides the current.pal the dialog started with; the file named in the box is the one
        // the import uses while AutoPal is off.
        childOf<QLineEdit>(&d, "txtPalette")->setText(f.path("twice.pal"));
        f.addEdited(d, {"ed/a.png", "ed/b.png"});
        f.runImport(d, "out");

        const QString palette = f.path("twice.pal");
        QCOMPARE(
            f.results(d),
            (QStringList{"a.png | Written to " + f.path("out/a.bmp") +
                             " Changed pixels whose colour more than one palette entry has, "
                             "each of which took the first of them: 1.",
                         "b.png | Refused: Pixels whose colour is not in the palette " + palette +
                             ": 4, the first at x 0, y 0 from the top left (red 9, green "
                             "246, blue 4). Most of its pixels are not in that palette: the "
                             "picture was probably converted with another palette than " +
                             palette +
                             ". Choose the palette the conversion used: \"Chosen by each "
                             "original's palette index\" or \"This palette file:\" above."}));
        QCOMPARE(readFile(f.path("out/a.bmp")), vantorFile(2, 2, bytesOf({5, 2, 3, 4}), 12));
    }

    // Copy List among the dialog's own keys.
    void everyAccessKeyIsTheDialogsOnly()
    {
        ImportFixture f;
        frmImport d(f.s(), f.host, f.folders());
        QStringList captions;
        // Searching for QAbstractButton covers push buttons, radio buttons and check boxes in one
        // go. Labels are added because a label with a buddy also answers to its access key.
        for (const QAbstractButton* button : d.findChildren<QAbstractButton*>())
            captions.append(button->text());
        for (const QLabel* label : d.findChildren<QLabel*>())
            captions.append(label->text());
        // A multi-hash keeps every caption that asks for the same key, where a plain hash would
        // let the later one replace the earlier and hide the clash. The captions also go into the
        // failure message.
        QMultiHash<QKeySequence, QString> keys;
        for (const QString& caption : captions) {
            if (const QKeySequence key = QKeySequence::mnemonic(caption); !key.isEmpty())
                keys.insert(key, caption);
        }
        // Shows that the search really found captions; with an empty table the loop below would
        // pass without checking anything.
        QVERIFY(keys.contains(QKeySequence::mnemonic("Copy &List")));
        for (const QKeySequence& key : keys.uniqueKeys())
            QVERIFY2(keys.count(key) == 1, qPrintable(keys.values(key).join(", ")));
    }

    // The buttons under the list are reached in the order they stand, then the first box.
    void tabLeavesTheResultListForTheButtonsInTheirOrder()
    {
        ImportFixture f;
        frmImport d(f.s(), f.host, f.folders());
        d.show();
        QApplication::setActiveWindow(&d);
        // Keyboard focus exists only in an active window. Without this wait focusWidget() could
        // still be null and the Tab key would have no receiver.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        childOf<QWidget>(&d, "lstResults")->setFocus();
        QStringList reached;
        // Three presses reach the buttons and the fourth wraps round to the first box. The focus
        // widget is asked for again each time, since every press moves it.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(reached, QStringList({"cmdCopy", "cmdImport", "cmdClose", "txtOriginals"}));
    }

    void aDestinationThatIsAnInputFolderIsRefusedBeforeAnyFile_data()
    {
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<QString>("message");
        QTest::newRow("the originals' folder")
            << "orig"
            << "The originals' and destination directories must be different.";
        // The text stops without a full stop because the test compares only the beginning of the
        // message.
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

        frmImport d(f.s(), f.host, f.folders());
        f.addEdited(d, {"ed/a.png"});
        f.runImport(d, outDir);

        // The refusal comes as one message and the result list stays empty, so the run ended
        // before it looked at a picture. With "orig" the original's bytes are what is at risk;
        // with "ed" a new ed/a.bmp would be the trace of a run.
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

        frmImport d(f.s(), f.host, f.folders());
        f.addEdited(d, {"ed/a.png"});
        QStringList offered;
        QString named;
        // Registered before the run because runImport blocks while the choice is open. The
        // callback copies what it sees into the outer variables, which are compared once the
        // dialog is gone.
        whenModalShows([&](QDialog* choice) {
            QVERIFY(qobject_cast<frmPalSelect*>(choice));
            named = childOf<QLabel>(choice, "lblPicture")->text();
            auto* list = childOf<QListWidget>(choice, "lstPalette");
            for (int i = 0; i < list->count(); ++i)
                offered.append(list->item(i)->text());
            list->setCurrentRow(0); // pal/12.pal, the one with the edited colours
            clickIn(choice, "cmdOK");
        });
        f.runImport(d, "out");

        QCOMPARE(offered.size(), 2);
        QCOMPARE(named,
                 "For " + QDir::toNativeSeparators(f.path("orig/a.bmp")) + " (palette index 12)");
        QCOMPARE(f.results(d), QStringList{"a.png | Written to " + f.path("out/a.bmp")});
        QCOMPARE(readFile(f.path("out/a.bmp")), vantorFile(2, 2, bytesOf({40, 30, 20, 10}), 12));
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
    }

    // An answer for every picture of the index serves the rest of this import, not the next.
    void aChoiceForTheRunIsAskedOncePerImport()
    {
        ImportFixture f;
        f.s().AutoPal = true;
        f.s().Search = true;
        writeFile(f.path("pal/dark/12.pal"), QByteArray(24 + 1024, 0));
        for (const char* name : {"a", "b"}) {
            writeFile(f.path("orig/") + name + ".bmp", vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
            QVERIFY(saveEdited(f.path("ed/") + name + ".png", 2, 2, {40, 30, 20, 10}));
        }
        frmImport d(f.s(), f.host, f.folders());
        f.addEdited(d, {"ed/a.png", "ed/b.png"});
        int asked = 0;
        // Both pictures have index 12, so a run without the ticked box would have to ask twice.
        // The count must be 1 after the first run and 2 after the second; an answer kept between
        // runs would leave it at 1. The second run writes to the same out folder.
        for (int run = 1; run <= 2; ++run) {
            whenModalShows([&asked](QDialog* choice) {
                ++asked;
                childOf<QCheckBox>(choice, "chkEveryPicture")->setChecked(true);
                clickIn(choice, "cmdOK"); // the first, pal/12.pal
            });
            f.runImport(d, "out");
            QCOMPARE(asked, run);
            QCOMPARE(childOf<QLabel>(&d, "lblSummary")->text(), "2 written, 0 refused.");
        }
    }

    // Preview in the import's palette choice shows the original being imported in the
    // palette selected, in a preview window of the import's own; the main window's
    // temporary bitmap and preview are left alone.
    void thePaletteChoicePreviewsTheOriginal()
    {
        ImportFixture f;
        f.s().AutoPal = true;
        f.s().Search = true;
        f.s().ResizeFit = true;
        writeFile(f.path("pal/dark/12.pal"), QByteArray(24 + 1024, 0));
        writeFile(f.path("orig/a.bmp"), vantorFile(2, 2, bytesOf({1, 2, 3, 4}), 12));
        QVERIFY(saveEdited(f.path("ed/a.png"), 2, 2, {40, 30, 20, 10}));
        frmImport d(f.s(), f.host, f.folders());
        f.addEdited(d, {"ed/a.png"});
        QList<QRgb> light, dark;
        bool previewShown = false;
        whenModalShows([&](QDialog* choice) {
            auto* list = childOf<QListWidget>(choice, "lstPalette");
            // Looking among the children of the import dialog proves that the preview window
            // belongs to it and not to the main window.
            auto* window = d.findChild<frmPreviewToolbar*>();
            QVERIFY(window);
            previewShown = window->isVisible();
            // The order matters: row 0 comes last and so stays selected for cmdOK. Ending on the
            // dark palette would choose black for the import, and the edited colours would not be
            // found in it.
            for (auto [row, colours] : {std::pair{1, &dark}, std::pair{0, &light}}) {
                list->setCurrentRow(row);
                clickIn(choice, "cmdPrev");
                const QImage image = window->previewImage();
                QCOMPARE(image.size(), QSize(2, 2));
                for (const QPoint pixel : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    colours->append(image.pixel(pixel));
            }
            clickIn(choice, "cmdOK");
        });
        f.runImport(d, "out");

        QVERIFY(previewShown);
        // The file's entries are blue, green, red and flags after its 24-byte header.
        const QByteArray file = paletteFileBytes();
        QList<QRgb> expected;
        // These are the original's pixels from left to right and top to bottom, not the edited 40,
        // 30, 20, 10. Entry 3, for example, starts at byte 24 + 4 * 3 = 36, with blue at 36, green
        // at 37 and red at 38.
        for (const int index : {1, 2, 3, 4}) {
            const auto* entry = reinterpret_cast<const uchar*>(file.constData()) + 24 + 4 * index;
            expected.append(qRgb(entry[2], entry[1], entry[0]));
        }
        QCOMPARE(light, expected);
        QCOMPARE(dark, QList<QRgb>(4, qRgb(0, 0, 0)));
        QVERIFY(f.host.messages.isEmpty());
        QVERIFY(!QFile::exists(tempBitmapPath(f.s())));
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
        QCOMPARE(f.results(d), QStringList{"a.png | Written to " + f.path("out/a.bmp")});
    }

    // Edited pictures dropped on their list join it once each; anything else is refused
    // as the drag enters and changes nothing.
    void droppedEditedPicturesJoinTheList_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("taken");
        // a.png is already in the list, so the drop adds two paths, not three. The capital letters
        // in c.BMP check that the case of the extension does not matter.
        QTest::newRow("pictures") << QStringList{"ed/b.png", "ed/c.BMP", "ed/a.png"} << true;
        // One unsuitable file refuses the whole drop: b.png would be taken by itself but must not
        // join the list here.
        QTest::newRow("a text file among them") << QStringList{"ed/b.png", "ed/notes.txt"} << false;
        QTest::newRow("a folder") << QStringList{"ed"} << false;
        QTest::newRow("a missing picture") << QStringList{"ed/gone.png"} << false;
    }
    void droppedEditedPicturesJoinTheList()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, taken);
        ImportFixture f;
        // The content is a single letter and no picture at all, so whether a drop is taken cannot
        // depend on reading the files.
        for (const char* name : {"ed/a.png", "ed/b.png", "ed/c.BMP", "ed/notes.txt"})
            writeFile(f.path(name), "x");
        frmImport d(f.s(), f.host, f.folders());
        f.addEdited(d, {"ed/a.png"});
        QStringList paths;
        for (const QString& name : dropped)
            paths << f.path(name);
        auto* list = childOf<QListWidget>(&d, "lstEdited");

        // Sent to the viewport because a scrolling view such as QListWidget receives its drag and
        // drop events there.
        const DropAnswer answer = dropOn(list->viewport(), paths);

        QCOMPARE(answer.enterAccepted, taken);
        QCOMPARE(answer.dropAccepted, taken);
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // The path that was there keeps its place and the new ones follow in the order dropped: b,
        // c and a dropped on a list holding a give a, b, c.
        QCOMPARE(listed,
                 taken ? QStringList({f.path("ed/a.png"), f.path("ed/b.png"), f.path("ed/c.BMP")})
                       : QStringList{f.path("ed/a.png")});
    }
};

QTEST_MAIN(ImportDialogTest)
#include "import_dialog_test.moc"
