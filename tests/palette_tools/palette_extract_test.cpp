// The palette extractor on lists built in the test: stepping through a list, the two byte
// orders shown and saved, where a palette is saved, the buttons' states, the source and
// destination browse buttons, and lists or folders it cannot use.

#include "dialogs/browse_dialogs.h"
#include "palette_tools/colour_grid.h"
#include "palette_tools/frmPalExtract.h"
#include "support/engine_fixture.h"
#include "support/file_drops.h"
#include "support/file_size_limit.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace brantel;
using namespace brantel::testing;

Q_DECLARE_METATYPE(brantel::MessageAnswer)

namespace {

// Entry i of palette k in paletteListFile() is the bytes (i, k, 255 - i, flags(i)): shown
// blue first, or red first when the fourth byte is 255.
QColor shownEntry(int i, int k, int flags = 0)
{
    // Entry 10 of palette 1 is stored as 10, 1, 245: blue first that is the colour (245, 1, 10),
    // and with a fourth byte of 255 it is (10, 1, 245).
    return flags == 255 ? QColor(i, k, 255 - i) : QColor(255 - i, k, i);
}

// The palette file saved for palette k: the header, then the entries as they stood in the
// list, the first and third bytes exchanged where the fourth is 255.
QByteArray savedPalette(const QByteArray& header, int k, const std::function<int(int)>& flags)
{
    QByteArray file = header;
    // The file is always blue first, so an entry marked 255 has to be turned round: 10, 1, 245,
    // 255 is saved as 245, 1, 10, 255. The mark itself is kept.
    for (int i = 0; i < 256; ++i)
        file.append(flags(i) == 255 ? bytesOf({255 - i, k, i, 255})
                                    : bytesOf({i, k, 255 - i, flags(i)}));
    return file;
}

// The extractor window shown and active, with an empty folder out/ to save into and no list
// loaded. The tests work it by object name, as a user would with mouse and keys.
struct ExtractFixture : EngineFixture {
    // The members are built in the order of their declaration: keeper, then browse, which gets its
    // address, then window, which uses browse. Changing that order would hand out objects that do
    // not exist yet.
    ExtractFixture() : browse(s(), &keeper), window(s(), host, browse)
    {
        // A header that is easy to recognise at the start of the saved files, as no palette file
        // has been read here.
        s().PaletteHeader = QByteArray(24, 'h');
        QDir().mkpath(path("out"));
        window.show();
        window.activateWindow();
        // Typed keys need an active window to work as they do for a user.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    QComboBox* combo(const char* name) { return childOf<QComboBox>(&window, name); }
    QLineEdit* text(const char* name) { return childOf<QLineEdit>(&window, name); }
    void click(const char* name) { clickIn(&window, name); }
    void type(const char* comboName, const QString& typed)
    {
        // Typing goes to the edit field inside the combo box. No Enter or Tab follows, so the
        // window has to react to the text itself.
        QLineEdit* edit = combo(comboName)->lineEdit();
        edit->selectAll();
        // A separate key, so that an empty text empties the field too.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
    }
    // Types the list file's path and loads it.
    void load(const QString& listName, const QByteArray& list)
    {
        writeFile(path(listName), list);
        type("lstSource", path(listName));
        click("cmdLoad");
    }
    // Load, Previous, Next and Save, enabled or not. Save All goes with Save: out of step,
    // it adds an entry, so that no state of the table matches.
    QList<bool> buttons()
    {
        QList<bool> enabled;
        for (const char* name : {"cmdLoad", "cmdPrev", "cmdNext", "cmdSave"})
            enabled.append(childOf<QPushButton>(&window, name)->isEnabled());
        if (childOf<QPushButton>(&window, "cmdSaveAll")->isEnabled() != enabled.last())
            enabled.append(true);
        return enabled;
    }
    // The cells share one object name and are found by their place, which must equal the entry
    // number.
    QColor cell(int i)
    {
        return window.findChildren<QLabel*>(QStringLiteral("palette1"))
            .at(i)
            ->palette()
            .color(QPalette::Window);
    }
    // Only the list's items; the text in the edit field is not among them unless it was added.
    QStringList items(const char* comboName)
    {
        QStringList texts;
        for (int i = 0; i < combo(comboName)->count(); ++i)
            texts.append(combo(comboName)->itemText(i));
        return texts;
    }

    QWidget keeper; // of the browse dialogs, as the main window is
    BrowseDialogs browse;
    frmPalExtract window;
};

using Buttons = QList<bool>;

} // namespace

class PaletteExtractTest : public QObject {
    Q_OBJECT

private slots:
    void stepsThroughTheListAndStopsAtBothEnds()
    {
        ExtractFixture f;
        QCOMPARE(f.window.windowTitle(), QString("Palette Extractor"));
        // The numbers are the palettes' own indices, which name the files. They may be negative
        // and need not rise, so they are not positions in the list.
        f.load("three.vpl", paletteListFile(3, {12, -1, 40}));
        QCOMPARE(f.text("txtNumber")->text(), QString("3"));
        QStringList indices{f.text("txtIndex")->text()};
        // Three steps in a list of three: the third finds no further palette and stays on 40.
        for (int step = 0; step < 3; ++step) {
            f.click("cmdNext");
            indices.append(f.text("txtIndex")->text());
        }
        QCOMPARE(indices, (QStringList{"12", "-1", "40", "40"}));
        // The position is 2, so the cell shows (248, 2, 7).
        QCOMPARE(f.cell(7), shownEntry(7, 2));
        // One click more than is needed to get back, to test the stop at the first palette.
        for (int step = 0; step < 3; ++step)
            f.click("cmdPrev");
        QCOMPARE(f.text("txtIndex")->text(), QString("12"));
        QCOMPARE(f.cell(7), shownEntry(7, 0));
    }

    void showsAndSavesBothByteOrders()
    {
        ExtractFixture f;
        // Even entries are marked 255 and shown red first; odd ones carry their own number. Entry
        // 255 is odd, but its number is the mark, so it is turned round as well.
        const auto flags = [](int i) { return i % 2 == 0 ? 255 : i; };
        f.load("lush.vpl", paletteListFile(2, {12, 5}, flags));
        f.type("lstDest", f.path("out"));
        // Entry 10 shows as (10, 0, 245) and its neighbour 11 as (244, 0, 11): the order is chosen
        // entry by entry, not once for the palette.
        QCOMPARE(f.cell(10), shownEntry(10, 0, 255));
        QCOMPARE(f.cell(11), shownEntry(11, 0, 11));
        f.click("cmdNext");
        f.click("cmdSave");
        QCOMPARE(f.host.messageTexts(), QStringList{"Palette file saved!"});
        QCOMPARE(f.host.messages[0].title, QString());
        QCOMPARE(f.host.messages[0].icon, MessageIcon::None);
        // The second palette has index 5, which gives the file its name. Its flags must come
        // through unchanged.
        QCOMPARE(readFile(f.path("out/5.pal")), savedPalette(QByteArray(24, 'h'), 1, flags));
    }

    // Two palettes of one index: the later save replaces the earlier file.
    void theListNameFolderIsMadeAndTheLaterSaveWins()
    {
        ExtractFixture f;
        f.load("lush.vpl", paletteListFile(2, {12, 12}));
        f.type("lstDest", f.path("out"));
        auto* addName = childOf<QCheckBox>(&f.window, "chkAdd");
        // The click goes near the left edge, on the box itself, as the middle of a wide check box
        // may lie outside the part that reacts.
        QTest::mouseClick(addName, Qt::LeftButton, {}, QPoint(6, addName->height() / 2));
        f.click("cmdSave");
        const auto none = [](int) { return 0; };
        // The folder bears the list's name without its extension and did not exist before the
        // save.
        QCOMPARE(readFile(f.path("out/lush/12.pal")), savedPalette(QByteArray(24, 'h'), 0, none));
        f.click("cmdNext");
        f.click("cmdSave");
        // Green is the palette's number, so 1 in place of 0 shows that the second save took
        // effect.
        QCOMPARE(readFile(f.path("out/lush/12.pal")), savedPalette(QByteArray(24, 'h'), 1, none));
        QCOMPARE(QDir(f.path("out/lush")).entryList(QDir::Files), QStringList{"12.pal"});
        QCOMPARE(f.host.messageTexts(),
                 (QStringList{"Palette file saved!", "Palette file saved!"}));
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true}));
    }

    void buttonsFollowTheStateTable()
    {
        ExtractFixture f;
        QCOMPARE(f.buttons(), (Buttons{false, false, false, false})); // just opened
        writeFile(f.path("a.vpl"), paletteListFile(2, {1, 2}));
        f.type("lstSource", f.path("a.vpl"));
        QCOMPARE(f.buttons(), (Buttons{true, false, false, false})); // source typed
        f.click("cmdLoad");
        // Load goes off once its list is in, and Save stays off because there is nowhere to save
        // to.
        QCOMPARE(f.buttons(), (Buttons{false, true, true, false})); // no destination
        f.type("lstDest", f.path("out"));
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true})); // destination entered
        f.type("lstDest", "");
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true})); // emptying keeps Save

        const QColor before = f.cell(3);
        // The file b.vpl is never made: typing a path reads nothing, so the palette and the count
        // stay on show.
        f.type("lstSource", f.path("b.vpl"));
        QCOMPARE(f.buttons(), (Buttons{true, false, false, false})); // a new source
        QCOMPARE(f.cell(3), before);
        QCOMPARE(f.text("txtNumber")->text(), QString("2"));
        f.type("lstDest", f.path("out"));
        // A destination alone does not bring Save back while the source typed has not been loaded.
        QCOMPARE(f.buttons(), (Buttons{true, false, false, false}));
        f.type("lstSource", f.path("a.vpl"));
        f.click("cmdLoad");
        // The destination typed earlier still counts, so Save comes on together with the steps.
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true})); // loaded with a destination
        QCOMPARE(f.items("lstSource"), QStringList());             // typing adds no item
    }

    // A cancelled dialog hands back its earlier choice, which is added again.
    void sourceBrowseAddsEveryChoice()
    {
        ExtractFixture f;
        writeFile(f.path("a.vpl"), paletteListFile(1, {1}));
        whenModalShows([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            QCOMPARE(files->windowTitle(), QString("Find VPL files"));
            QCOMPARE(files->nameFilters(), QStringList{"VPL files (*.vpl)"});
            files->setDirectory(f.folder());
            files->selectFile(f.path("a.vpl"));
            // QFileDialog declares accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        });
        f.click("cmdSourceBrowse");
        QCOMPARE(f.items("lstSource"), QStringList{f.path("a.vpl")});
        f.click("cmdLoad");
        QCOMPARE(f.buttons(), (Buttons{false, true, true, false}));

        whenModalShows([](QDialog* dialog) { dialog->reject(); });
        f.click("cmdSourceBrowse");
        // The cancelled dialog adds the same path a second time; the source list does not drop
        // duplicates.
        QCOMPARE(f.items("lstSource"), (QStringList{f.path("a.vpl"), f.path("a.vpl")}));
        QCOMPARE(f.combo("lstSource")->currentText(), f.path("a.vpl"));
        // Even the same path counts as a new source: Load is on again and the rest is off.
        QCOMPARE(f.buttons(), (Buttons{true, false, false, false}));
    }

    // Only a folder not yet listed, letter case included, becomes a new item.
    void destinationBrowseAddsNewFoldersOnly()
    {
        ExtractFixture f;
        QDir().mkpath(f.path("OUT"));
        // Types a folder and accepts the dialog as it opens, so the folder handed back is the one
        // typed.
        const auto browseThenOk = [&](const QString& typed) {
            f.type("lstDest", typed);
            whenModalShows([&](QDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QString("Browse for Destination Directory"));
                QCOMPARE(dialog->parentWidget(), &f.window);
                clickIn(dialog, "OKButton");
            });
            f.click("cmdDestBrowse");
        };
        browseThenOk(f.path("out"));
        // The second round names a folder already listed and must add nothing.
        browseThenOk(f.path("out"));
        QCOMPARE(f.items("lstDest"), QStringList{f.path("out")});
        browseThenOk(f.path("OUT"));
        QCOMPARE(f.items("lstDest"), (QStringList{f.path("out"), f.path("OUT")}));
        QCOMPARE(f.combo("lstDest")->currentText(), f.path("OUT"));

        whenModalShows([](QDialog* dialog) { clickIn(dialog, "CancelButton"); });
        // Cancel keeps both the text and the items, unlike the source button, which adds its old
        // choice again.
        f.click("cmdDestBrowse");
        QCOMPARE(f.combo("lstDest")->currentText(), f.path("OUT"));
        QCOMPARE(f.items("lstDest").size(), 2);
    }

    // Each is reported, nothing else changes, and a good list loads afterwards.
    void listsThatCannotBeShownAreReported_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("message");
        // No contents means that the file is not written at all.
        QTest::newRow("missing") << QByteArray() << "does not exist";
        QTest::newRow("no palettes") << paletteListFile(0, {}) << "holds no palettes";
        // The header declares three palettes, but the data of only two follows.
        QTest::newRow("fewer than declared")
            << paletteListFile(3, {1, 2}) << "ends before all the palettes";
        // Nine bytes short: the one palette has begun but is not complete.
        QTest::newRow("cut inside a palette")
            << paletteListFile(1, {1}).chopped(9) << "ends before all the palettes";
        QTest::newRow("header cut") << QByteArray(30, 'x') << "too short";
        // One more than the largest count accepted. The indices are all 7, as only the number of
        // palettes matters.
        QList<std::int32_t> many(32768, 7);
        QTest::newRow("more than 32,767")
            << paletteListFile(32768, many) << "holds 32768 palettes, more than the 32767";
    }
    void listsThatCannotBeShownAreReported()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, message);
        ExtractFixture f;
        if (!list.isEmpty())
            writeFile(f.path("bad.vpl"), list);
        f.type("lstSource", f.path("bad.vpl"));
        f.click("cmdLoad");
        QCOMPARE(f.host.messages.size(), 1);
        QVERIFY2(f.host.messages[0].text.contains(message), qPrintable(f.host.messages[0].text));
        QVERIFY(f.host.messages[0].text.contains(f.path("bad.vpl")));
        // Load stays on, so that the user can try again or type another path.
        QCOMPARE(f.buttons(), (Buttons{true, false, false, false}));
        // The count box stays empty: nothing of the bad list is shown, not even the number it
        // declares.
        QCOMPARE(f.text("txtNumber")->text(), QString());

        // A refused list must leave nothing behind that spoils the next one.
        f.load("good.vpl", paletteListFile(1, {9}));
        QCOMPARE(f.text("txtIndex")->text(), QString("9"));
    }

    // A palette list dropped on the window is loaded as if browsed for and loaded; the
    // list's own check speaks for a bad one; anything else is refused as it enters.
    void dropsOnTheWindow_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("number"); // the count box afterwards
        QTest::addColumn<QString>("message");
        // The extension is taken in either letter case.
        QTest::newRow("a palette list") << QStringList{"three.VPL"} << true << "3"
                                        << "";
        // The drop is accepted, since the name fits and the file exists; its contents are looked
        // at only on loading, which then reports the fault.
        QTest::newRow("a list too short") << QStringList{"short.vpl"} << true << ""
                                          << "too short";
        QTest::newRow("a palette file") << QStringList{"one.pal"} << false << ""
                                        << "";
        QTest::newRow("two lists") << QStringList{"three.VPL", "short.vpl"} << false << ""
                                   << "";
        // Refused on entering, so no message appears, unlike a path that is typed and then loaded.
        QTest::newRow("a missing list") << QStringList{"gone.vpl"} << false << ""
                                        << "";
        QTest::newRow("a web address") << QStringList{"http://example.org/a.vpl"} << false << ""
                                       << "";
    }
    void dropsOnTheWindow()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, taken);
        QFETCH(QString, number);
        QFETCH(QString, message);
        ExtractFixture f;
        writeFile(f.path("three.VPL"), paletteListFile(3, {12, -1, 40}));
        writeFile(f.path("short.vpl"), QByteArray(30, 'x'));
        writeFile(f.path("one.pal"), paletteFileBytes());
        QStringList paths;
        // A web address is passed on as it is; the other names become full paths in the test
        // folder.
        for (const QString& item : dropped)
            paths << (item.startsWith("http") ? item : f.path(item));

        const DropAnswer answer = dropOn(&f.window, paths);

        // Both stages must agree: what is refused as it enters is not taken when dropped either.
        QCOMPARE(answer.enterAccepted, taken);
        QCOMPARE(answer.dropAccepted, taken);
        QCOMPARE(f.text("txtNumber")->text(), number);
        // The path of the list that is too short stays in the source box too, as if it had been
        // typed.
        QCOMPARE(f.combo("lstSource")->currentText(), taken ? paths.front() : QString());
        if (message.isEmpty()) {
            QVERIFY(f.host.messages.isEmpty());
        } else {
            QCOMPARE(f.host.messages.size(), 1);
            QVERIFY2(f.host.messages[0].text.contains(message),
                     qPrintable(f.host.messages[0].text));
        }
        // Only the good list leaves a count, so only there is a palette on show.
        if (!number.isEmpty()) {
            QCOMPARE(f.text("txtIndex")->text(), QString("12"));
            QCOMPARE(f.cell(7), shownEntry(7, 0));
            QCOMPARE(f.buttons(), (Buttons{false, true, true, false})); // no destination yet
        }
    }

    void anEmptySourceIsReported()
    {
        ExtractFixture f;
        // Load is off in a window just opened. Typing a letter turns it on, and emptying the field
        // again leaves it on, so the click below reaches the check.
        f.type("lstSource", "x");
        f.type("lstSource", "");
        f.click("cmdLoad");
        QCOMPARE(f.host.messageTexts(), QStringList{"Choose a palette list file first."});
    }

    // The position is kept from list to list, brought within the list just loaded, and
    // never passes its last palette, whatever the count box says.
    void thePositionStaysWithinTheListLoaded()
    {
        ExtractFixture f;
        f.load("three.vpl", paletteListFile(3, {10, 11, 12}));
        f.click("cmdNext");
        f.load("again.vpl", paletteListFile(3, {20, 21, 22}));
        // The position was 1 in the first list and stays 1: the second palette of the new list,
        // index 21.
        QCOMPARE(f.text("txtIndex")->text(), QString("21"));
        f.click("cmdNext");
        f.load("one.vpl", paletteListFile(1, {30}));
        // Position 2 lies past the end of a list of one and is brought back to 0.
        QCOMPARE(f.text("txtIndex")->text(), QString("30"));
        QCOMPARE(f.cell(5), shownEntry(5, 0));
        // The count box can be edited, but a number above the real one must not let Next run past
        // the data.
        f.text("txtNumber")->setText("99");
        f.click("cmdNext");
        QCOMPARE(f.text("txtIndex")->text(), QString("30"));
        f.load("two.vpl", paletteListFile(2, {40, 41}));
        f.text("txtNumber")->setText("1"); // a smaller count holds the position back
        f.click("cmdNext");
        // The count box says 1 and the position is 0, so Next stays, although the list holds a
        // second palette.
        QCOMPARE(f.text("txtIndex")->text(), QString("40"));
    }

    // Reported with the path and the reason; no file is left and Save is back on.
    void savesThatCannotBeDoneAreReported_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("addListName");
        QTest::addColumn<QString>("message");
        // The test folder is not known while the rows are made, so %base% stands in for it until
        // the test runs.
        QTest::newRow("missing folder")
            << "gone" << false << "The file %base%/gone/12.pal could not be written: ";
        // Only the list's own folder is made, not the destination above it, so this fails one step
        // earlier than the row before and names the folder.
        QTest::newRow("missing folder, list name")
            << "gone" << true << "The folder %base%/gone/lush could not be made: ";
        // Something called lush is already there, so no folder is made; the failure comes when
        // 12.pal is to be written beneath a plain file.
        QTest::newRow("a file bears the list name")
            << "blocked" << true << "The file %base%/blocked/lush/12.pal could not be written: ";
    }
    void savesThatCannotBeDoneAreReported()
    {
        QFETCH(QString, destination);
        QFETCH(bool, addListName);
        QFETCH(QString, message);
        ExtractFixture f;
        QDir().mkpath(f.path("blocked"));
        writeFile(f.path("blocked/lush"), "a file, not a folder");
        f.load("lush.vpl", paletteListFile(1, {12}));
        f.type("lstDest", f.path(destination));
        childOf<QCheckBox>(&f.window, "chkAdd")->setChecked(addListName);
        f.click("cmdSave");
        QCOMPARE(f.host.messages.size(), 1);
        const RecordedMessage& shown = f.host.messages[0];
        // replace() changes message itself, so the length used below already counts the real
        // folder and not the mark.
        QVERIFY2(shown.text.startsWith(message.replace("%base%", f.folder())),
                 qPrintable(shown.text));
        QVERIFY(shown.text.size() > message.size() + 1); // the reason
        QCOMPARE(shown.title, QString("Warning!"));
        // The destination that did not exist must not be made on the way to the failure.
        QVERIFY(!QFileInfo::exists(f.path("gone")));
        QCOMPARE(QDir(f.path("blocked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"lush"});
        QCOMPARE(readFile(f.path("blocked/lush")), QByteArray("a file, not a folder"));
        // After a failure the buttons are as before the click, so the user can correct the
        // destination and save again.
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true}));
    }

    // A full disk, or a folder where the file goes: said with the file's path, what was
    // there stays as it was, no temporary file is left, and the next palette still saves.
    void aSaveThatFailsKeepsWhatWasThere_data() { addWriteFaultRows(); }
    void aSaveThatFailsKeepsWhatWasThere()
    {
        QFETCH(bool, diskFull);
        ExtractFixture f;
        const WriteFault fault{diskFull};
        // Returns the path of the file whose bytes are compared after the failed save.
        const QString before = fault.prepare(f.path("out/12.pal"));
        f.load("lush.vpl", paletteListFile(2, {12, 5}));
        f.type("lstDest", f.path("out"));
        // With the disk full the write breaks off after 1000 bytes. The limit holds for this click
        // only, so the second save below can succeed.
        fault.during(1000, [&] { f.click("cmdSave"); }); // a palette file has 1,048 bytes
        QCOMPARE(f.host.messages.size(), 1);
        QVERIFY2(f.host.messages[0].text.startsWith("The file " + f.path("out/12.pal") +
                                                    " could not be written: "),
                 qPrintable(f.host.messages[0].text));
        QCOMPARE(readFile(before), QByteArray("there before"));
        // Only the name that was there before: a temporary file would be listed here as well.
        QCOMPARE(allEntries(f.path("out")), QStringList{"12.pal"});
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true})); // Save is back on

        f.click("cmdNext");
        f.click("cmdSave");
        QCOMPARE(f.host.messageTexts().last(), QString("Palette file saved!"));
        // The first failure does not hinder the second palette, and 12.pal is still what it was.
        QCOMPARE(allEntries(f.path("out")), (QStringList{"12.pal", "5.pal"}));
        QCOMPARE(readFile(f.path("out/5.pal")).size(), 1048);
    }

    // An empty destination would put the file in the root folder.
    void anEmptyDestinationIsRefused()
    {
        ExtractFixture f;
        f.load("lush.vpl", paletteListFile(1, {12}));
        // Entered and then emptied: Save comes on with the first text and stays on, so that the
        // empty destination can reach the check on saving.
        f.type("lstDest", f.path("out"));
        f.type("lstDest", "");
        f.click("cmdSave");
        QCOMPARE(f.host.messageTexts(), QStringList{"Choose a destination directory first."});
        QVERIFY(!QFileInfo::exists("/12.pal"));
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true}));
    }

    // Of two palettes with index 12 the later is the one saved; each index is named.
    void saveAllWritesEveryIndexOnce()
    {
        ExtractFixture f;
        // Each index occurs twice. The palettes saved are those at positions 2 and 3, the last 12
        // and the last -1.
        f.load("lush.vpl", paletteListFile(4, {12, -1, 12, -1}));
        f.type("lstDest", f.path("out"));
        childOf<QCheckBox>(&f.window, "chkAdd")->setChecked(true);
        f.click("cmdSaveAll");
        const auto none = [](int) { return 0; };
        // Sorted by name, which puts -1 before 12.
        QCOMPARE(QDir(f.path("out/lush")).entryList(QDir::Files),
                 (QStringList{"-1.pal", "12.pal"}));
        // Green is the position in the list, so a 2 in the entries shows which of the two palettes
        // was written.
        QCOMPARE(readFile(f.path("out/lush/12.pal")), savedPalette(QByteArray(24, 'h'), 2, none));
        QCOMPARE(readFile(f.path("out/lush/-1.pal")), savedPalette(QByteArray(24, 'h'), 3, none));
        // The count is of files, 2, not of the 4 palettes. The repeated indices are named in the
        // order in which they first occur.
        QCOMPARE(f.host.messageTexts(),
                 QStringList{"2 palette files saved in " + f.path("out/lush") +
                             ".\r\nThese palette indices occur more than once, and the last "
                             "palette of each was saved: 12, -1."});
        QCOMPARE(f.host.messages[0].icon, MessageIcon::None);
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true}));
    }

    // A write that fails is named in the summary; the others are still written.
    void saveAllGoesOnAfterAFailedWrite()
    {
        ExtractFixture f;
        QDir().mkpath(f.path("out/-1.pal")); // a folder where a palette file should go
        f.load("lush.vpl", paletteListFile(3, {12, -1, 40}));
        f.type("lstDest", f.path("out"));
        f.click("cmdSaveAll");
        const QStringList shown = f.host.messageTexts();
        QCOMPARE(shown.size(), 1); // no question: the folder is not a palette file
        const QStringList lines = shown[0].split("\r\n");
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], "2 palette files saved in " + f.path("out") + '.');
        QVERIFY2(lines[1].startsWith("The file " + f.path("out/-1.pal") + " could not be written"),
                 qPrintable(lines[1]));
        QVERIFY(QFileInfo::exists(f.path("out/12.pal")));
        QVERIFY(QFileInfo::exists(f.path("out/40.pal")));
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true}));
    }

    // Into a folder that is not there every write fails: the summary names the first few
    // and counts the rest, so that a long list still gives a message that fits the screen.
    void saveAllNamesAFewFailuresAndCountsTheRest()
    {
        ExtractFixture f;
        QList<std::int32_t> indices;
        for (std::int32_t index = 0; index < 14; ++index)
            indices.append(index);
        f.load("long.vpl", paletteListFile(14, indices));
        f.type("lstDest", f.path("missing"));
        f.click("cmdSaveAll");
        const QStringList shown = f.host.messageTexts();
        QCOMPARE(shown.size(), 1);
        const QStringList lines = shown[0].split("\r\n");
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0], "0 palette files saved in " + f.path("missing") + '.');
        for (int i = 1; i <= 10; ++i)
            QVERIFY2(lines[i].startsWith("The file " + f.path("missing/%1.pal").arg(i - 1) +
                                         " could not be written"),
                     qPrintable(lines[i]));
        QCOMPARE(lines[11], QString("4 more palette files could not be written."));
    }

    // Files of the palettes' names there already: one question for all of them, and the
    // summary says how many were replaced or kept. A file of an index the list does not
    // bear is no concern of the question.
    void saveAllAsksOnceBeforeReplacing_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QStringList>("replaced"); // of 12.pal and 40.pal, both there before
        QTest::addColumn<QString>("summary");      // %out%: the destination
        QTest::newRow("Yes to All") << MessageAnswer::YesToAll << QStringList{"12.pal", "40.pal"}
                                    << "3 palette files saved in %out%.\r\nOf these, 2 "
                                       "replaced a file that was there.";
        QTest::newRow("No to All") << MessageAnswer::NoToAll << QStringList{}
                                   << "1 palette file saved in %out%.\r\n2 palette files "
                                      "that were there are kept as they were.";
        QTest::newRow("Cancel") << MessageAnswer::Cancel << QStringList{} << "";
    }
    void saveAllAsksOnceBeforeReplacing()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(QStringList, replaced);
        QFETCH(QString, summary);
        ExtractFixture f;
        for (const char* name : {"12.pal", "40.pal", "7.pal"})
            writeFile(f.path("out/") + name, "there before");
        f.load("lush.vpl", paletteListFile(3, {12, -1, 40}));
        f.type("lstDest", f.path("out"));
        f.host.answers = {answer};
        f.click("cmdSaveAll");

        const QList<RecordedMessage>& shown = f.host.messages;
        QCOMPARE(shown[0].text, "2 of these palette files are in " + f.path("out") +
                                    " already.\r\nYes to All replaces them, No to All keeps "
                                    "them and saves the others, Cancel saves nothing.");
        QCOMPARE(shown[0].buttons, MessageButtons::YesToAllNoToAllCancel);
        QCOMPARE(shown.size(), summary.isEmpty() ? 1 : 2);
        if (!summary.isEmpty())
            QCOMPARE(shown[1].text, summary.replace("%out%", f.path("out")));
        for (const char* name : {"12.pal", "40.pal"})
            QCOMPARE(readFile(f.path("out/") + name) == "there before", !replaced.contains(name));
        QCOMPARE(QFileInfo::exists(f.path("out/-1.pal")), answer != MessageAnswer::Cancel);
        QCOMPARE(readFile(f.path("out/7.pal")), QByteArray("there before"));
        QCOMPARE(f.buttons(), (Buttons{false, true, true, true}));
    }

    void doneClosesTheWindow()
    {
        ExtractFixture f;
        f.click("cmdDone");
        QVERIFY(!f.window.isVisible());
    }
};

QTEST_MAIN(PaletteExtractTest)
#include "palette_extract_test.moc"
