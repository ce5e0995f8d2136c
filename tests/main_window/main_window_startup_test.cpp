// The main window as it is made, its start-up with and without stored settings, the
// settings written back on Exit, and the tool windows on minimise and restore.

#include "conversion/frmConvert.h"
#include "main_window_fixture.h"
#include "palette_tools/frmPalToolbar.h"
#include "preview/frmPreviewToolbar.h"

#include <QMenu>

using namespace brantel;
using namespace brantel::testing;

// Checks the main window from creation to exit, driving it through its widgets as a user would.
// Each test builds its own MainWindowFixture, so no window or stored setting is meant to carry
// over from one test to the next. Settings and files go in first, because start-up reads them;
// then create() gives the window as made, or start() gives it loaded and on screen. Results are
// read from widgets found by object name, from the program state behind s(), from the recorded
// messages and from the settings stored on exit. Qt Test runs a slot that has a matching _data
// function once for each row.
class MainWindowStartupTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so that QStandardPaths already points its settings and data
    // locations at test folders when a fixture asks for them. Without it a run could touch the
    // user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The rows hold the state straight after create(), before any setting is loaded. Several
    // differ from the started window: chkAutoPrev is disabled here but enabled in firstStart.
    void controlsAsMade_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("shortcut");
        // The row name doubles as the object name to look up, so it must match the form exactly. A
        // shortcut is compared for menu items only, which is why the other rows leave it out.
        const auto row = [](const char* name, const char* caption, bool enabled,
                            const char* shortcut = "") {
            QTest::newRow(name) << QString(name) << QString(caption) << enabled
                                << QString(shortcut);
        };
        row("lblSource", "Source Directory:", true);
        row("cmdSourceBrowse", "Browse", true);
        row("lblDest", "Conversion Target Directory:", true);
        row("cmdDestBrowse", "Browse", true);
        row("cmdOpen", "Sh&ow Preview", false);
        row("cmdConvert", "&Convert Picture", false);
        row("cmdBatch", "&Batch Conversion", false);
        row("cmdPalette", "Change &Palette", true);
        row("cmdExit", "Exit", true);
        row("cmdInfo", "View &File Info", false);
        row("chkPrev", "Show Preview window", true);
        row("chkAutoPrev", "Auto Preview", false);
        row("chkPal", "Show Palette window", true);
        row("chkAutoPal", "Auto Palette Selection", true);
        row("chkResize", "Resize Window to Fit", false);
        row("Label1", "Current Palette:", true);
        row("cmdBrowsePal", "Browse", true);
        row("Label2", "Palette Directory:", true);
        row("chkSearch", "Search Sub-folders", false);
        row("cmdBrowseDefault", "Browse", true);
        row("Label3", "Default Palette:", true);
        row("lblPalFile", "", true);
        row("mnuOpen", "&Preview", false, "Ctrl+O");
        row("mnuConvert", "&Convert...", false, "Ctrl+C");
        row("mnuBatch", "&Batch Convert...", false, "Ctrl+B");
        row("mnuExit", "&Exit", true);
        row("mnuPalette", "Change &Palette...", true, "Ctrl+P");
        row("mnuInfo", "View &File Info...", false, "Ctrl+F");
        row("mnuOptions", "&Options...", true, "Ctrl+T"); // enabled, so that it can be reached
        row("mnuAbout", "&About...", true);
    }
    // The name's prefix decides the lookup: "mnu" names are actions, the others widgets. A new
    // menu row must keep that prefix to be found.
    void controlsAsMade()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFETCH(QString, shortcut);
        MainWindowFixture f;
        f.create();
        if (name.startsWith("mnu")) {
            QAction* item = f.action(name);
            QCOMPARE(item->text(), caption);
            QCOMPARE(item->isEnabled(), enabled);
            // An empty text makes an empty QKeySequence, so rows without a shortcut, such as
            // mnuExit, also prove that none is set.
            QCOMPARE(item->shortcut(), QKeySequence(shortcut));
            return;
        }
        QWidget* control = f.find(name);
        // Labels, buttons and check boxes share no base class with a text() method, but all have a
        // "text" property, so one lookup serves them without casts.
        const QVariant text = control->property("text");
        QCOMPARE(text.toString(), caption);
        QCOMPARE(control->isEnabled(), enabled);
        // Boxes start unchecked even where they are enabled; loading the settings is what ticks
        // them, as firstStart shows.
        if (auto* box = qobject_cast<QCheckBox*>(control))
            QVERIFY(!box->isChecked());
    }

    // Covers what the rows of controlsAsMade can't express: titles, menu order, nesting and the
    // state of the other windows.
    void windowAndMenusAsMade()
    {
        MainWindowFixture f;
        frmMain& w = f.create();
        QCOMPARE(w.windowTitle(), QString("Brantel"));
        QCOMPARE(f.find<QMenu>("mnuFile")->title(), QString("&File"));
        QCOMPARE(f.find<QMenu>("mnuEdit")->title(), QString("&Edit"));
        QCOMPARE(f.find<QMenu>("mnuHelp")->title(), QString("&Help"));
        QStringList fileItems;
        // A separator gets a trailing "-", so one list comparison pins the order of the items, the
        // separator's place and the fact that it really is one.
        for (QAction* item : f.find<QMenu>("mnuFile")->actions())
            fileItems.append(item->objectName() + (item->isSeparator() ? "-" : ""));
        QCOMPARE(fileItems, QStringList({"mnuOpen", "mnuConvert", "mnuBatch", "mnuImport",
                                         "mnuFileSeperator-", "mnuExit"}));
        // The four path boxes accept typed text and stay empty until the settings are loaded;
        // after a first start lstSource holds one entry.
        for (const char* name : {"lstSource", "lstDest", "lstPalette", "lstDefault"}) {
            QVERIFY(f.box(name)->isEditable());
            QCOMPARE(f.box(name)->count(), 0);
        }
        QCOMPARE(f.fileList()->selectionMode(), QAbstractItemView::ExtendedSelection);
        // isAncestorOf accepts any depth of nesting, so a layout container put between Frame1 and
        // its controls would not break this.
        QVERIFY(f.find("Frame1")->isAncestorOf(f.find("chkPrev")));
        QVERIFY(f.find("Frame1")->isAncestorOf(f.find("Label3")));
        // The three windows can already be reached after create(), but nothing may show them
        // before start-up.
        QVERIFY(!w.paletteWindow().isVisible());
        QVERIFY(!w.previewWindow().isVisible());
        QVERIFY(!w.convertWindow().isVisible());
    }

    // Uses start() rather than create(), because which controls are enabled, and so take focus,
    // depends on the loaded settings.
    void tabOrderFollowsTheForm()
    {
        MainWindowFixture f;
        frmMain& w = f.start();
        // Focus belongs to the active window. Until this one is active, focusWidget() may be null
        // and the Tab presses would have no target.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QStringList order = {
            "lstSource",       "cmdSourceBrowse", "lstDest",     "cmdDestBrowse", "filSource",
            "cmdOpen",         "cmdConvert",      "cmdBatch",    "cmdPalette",    "cmdExit",
            "cmdInfo",         "chkPrev",         "chkAutoPrev", "chkPal",        "chkAutoPal",
            "chkResize",       "cmdBrowsePal",    "lstPalette",  "chkSearch",     "lstDefault",
            "cmdBrowseDefault"};
        QStringList reached;
        f.box("lstSource")->setFocus();
        // The focus is recorded before Tab is pressed, so the first entry is lstSource itself. The
        // loop makes 21 rounds, one for each name in the list, which is more than the enabled
        // controls need.
        for (int i = 0; i < order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            // Climbs from the focused widget to the nearest ancestor named in the list. If there
            // is none, "?" is recorded, which makes the comparison fail visibly instead of
            // skipping a stop.
            while (focus && !order.contains(focus->objectName()))
                focus = focus->parentWidget(); // a combo box's text field
            reached.append(focus ? focus->objectName() : "?");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Disabled controls take no focus: the form's order with them left out.
        QStringList enabledOrder;
        for (const QString& name : order)
            if (f.find(name)->isEnabled())
                enabledOrder.append(name);
        // Only the first pass counts. With fewer enabled controls than rounds, the later entries
        // come from Tab going on past the last one, so they are cut off.
        QCOMPARE(reached.mid(0, enabledOrder.size()), enabledOrder);
    }

    // No stored settings: the game's folder if it holds a file, else the program folder;
    // data/ and data/base.pal of the program folder; both tool windows shown.
    void firstStart_data()
    {
        QTest::addColumn<QStringList>("gameFiles");
        QTest::addColumn<bool>("sourceIsGame");
        QTest::newRow("no game folder") << QStringList() << false;
        QTest::newRow("only a sub-folder") << QStringList{"sub/a.bmp"} << false;
        QTest::newRow("only a hidden file") << QStringList{".hidden.bmp"} << false;
        // Any visible file makes the game folder the source, even when it leaves the picture list
        // empty; sub-folders and hidden files do not count.
        QTest::newRow("a file, not a picture") << QStringList{"notes.txt"} << true;
        QTest::newRow("a picture") << QStringList{"a.bmp"} << true;
    }
    // The files must be in place before start(), which looks into the folders to choose the
    // source.
    void firstStart()
    {
        QFETCH(QStringList, gameFiles);
        QFETCH(bool, sourceIsGame);
        MainWindowFixture f;
        for (const QString& file : gameFiles) {
            // Makes the parent folder of each file, so "sub/a.bmp" creates both the game folder
            // and sub. With no files the loop does nothing, and the test leaves the game folder
            // unmade.
            QDir().mkpath(QFileInfo(f.gameFolder() + "/" + file).path());
            writeFile(f.gameFolder() + "/" + file, MainWindowFixture::picture());
        }
        // The program folder gets a picture with a name of its own, so the list shows which of the
        // two folders was read.
        writeFile(f.programFolder() + "/dusk.bmp", MainWindowFixture::picture());
        frmMain& w = f.start();

        const QString source = sourceIsGame ? f.gameFolder() : f.programFolder();
        QCOMPARE(f.box("lstSource")->currentText(), source);
        QCOMPARE(f.box("lstSource")->count(), 1);
        // For a game source the expected list is worked out from the row: "notes.txt" filters down
        // to an empty list, "a.bmp" stays.
        QCOMPARE(f.listedPictures(),
                 sourceIsGame ? QStringList(gameFiles.filter(".bmp")) : QStringList{"dusk.bmp"});
        QCOMPARE(f.box("lstDest")->currentText(), f.dataFolder());
        QCOMPARE(f.box("lstPalette")->currentText(), f.dataFolder());
        QCOMPARE(f.box("lstDefault")->currentText(), f.dataFolder() + "/base.pal");
        QCOMPARE(f.find<QLabel>("lblPalFile")->text(), f.dataFolder() + "/base.pal");
        // The paths above would look right even if the palette had not been read. Comparing a
        // table entry shows that its colours were loaded.
        QCOMPARE(f.s().PaletteTable[200], (PaletteEntry{200, 55, 100, 0}));
        QVERIFY(w.paletteWindow().isVisible());
        QVERIFY(w.previewWindow().isVisible());
        QVERIFY(f.check("chkPal")->isChecked());
        QVERIFY(f.check("chkPrev")->isChecked());
        QVERIFY(!f.check("chkAutoPrev")->isChecked());
        QVERIFY(f.check("chkAutoPrev")->isEnabled());
        QVERIFY(f.check("chkAutoPal")->isChecked());
        QVERIFY(f.check("chkResize")->isChecked());
        QVERIFY(f.check("chkResize")->isEnabled());
        QVERIFY(f.check("chkSearch")->isChecked());
        QVERIFY(f.check("chkSearch")->isEnabled());
        QVERIFY(f.find("cmdOpen")->isEnabled());
        QVERIFY(!f.find("cmdConvert")->isEnabled());
        QVERIFY(f.host.recorder.messages.isEmpty());
        QVERIFY(!w.convertWindow().isVisible());
    }

    // An installed program's default destination is a user folder that may not exist yet.
    void defaultDestinationIsMadeOnlyWhenInUse_data()
    {
        QTest::addColumn<bool>("destStored");
        QTest::newRow("default in use") << false;
        QTest::newRow("a missing folder stored") << true;
    }
    // A missing default folder is created at start-up, but a missing stored folder is shown as it
    // is and left unmade, without a message in either case.
    void defaultDestinationIsMadeOnlyWhenInUse()
    {
        QFETCH(bool, destStored);
        MainWindowFixture f;
        // Set before start() and several levels deep, so the parent folders have to be made too.
        f.destination = f.path("home/Pictures/Brantel");
        if (destStored)
            f.storeSetting("Dest", f.path("gone"));
        f.start();
        const QString shown = destStored ? f.path("gone") : f.destination;
        QCOMPARE(f.box("lstDest")->currentText(), shown);
        // The default folder exists only when it is in use: a stored "Dest" must not leave an
        // unused folder behind in the user's home.
        QCOMPARE(QFileInfo(f.destination).isDir(), !destStored);
        QVERIFY(!QFileInfo::exists(f.path("gone")));
        QVERIFY(f.host.recorder.messages.isEmpty());
    }

    // A folder holding only sub-folders counts as having no files. The replacement becomes the
    // setting itself, so Exit stores the program folder; a path merely typed into the box is not
    // stored, as exitWritesTheSettingsAsTheyStand shows.
    void storedSourceWithoutFilesIsReplacedAndWrittenBack()
    {
        MainWindowFixture f;
        const QString onlyFolders = f.path("only-folders");
        QDir().mkpath(onlyFolders + "/inner");
        f.storeSetting("Source", onlyFolders);
        f.start();
        QCOMPARE(f.box("lstSource")->currentText(), f.programFolder());
        f.click("cmdExit");
        QCOMPARE(f.storedSetting("Source"), f.programFolder());
    }

    // The test never creates "out" or "palettes", yet both are shown and no message appears. The
    // palette file is written first, since a missing one would be reported.
    void storedSettingsAreShown()
    {
        MainWindowFixture f;
        const QString source = f.folderWith("pictures", {"b.bmp", "a.bmp", "c.txt"});
        writeFile(f.path("my.pal"), paletteFileBytes());
        f.storeSetting("Source", source);
        f.storeSetting("Dest", f.path("out"));
        f.storeSetting("PalDir", f.path("palettes"));
        f.storeSetting("Palette", f.path("my.pal"));
        f.start();
        QCOMPARE(f.box("lstSource")->currentText(), source);
        // The pictures are created as b then a but listed in name order, and c.txt is left out.
        QCOMPARE(f.listedPictures(), QStringList({"a.bmp", "b.bmp"}));
        QCOMPARE(f.box("lstDest")->currentText(), f.path("out"));
        QCOMPARE(f.box("lstPalette")->currentText(), f.path("palettes"));
        QCOMPARE(f.box("lstDefault")->currentText(), f.path("my.pal"));
        QCOMPARE(f.s().PalettePath, f.path("my.pal"));
        QVERIFY(f.host.recorder.messages.isEmpty());
    }

    // The size must be exactly one: a check that ran for each of the two boxes while they are
    // filled would record two. The clash is only reported, so both boxes keep the stored path.
    void destinationEqualToSourceWarnsOnce()
    {
        MainWindowFixture f;
        const QString source = f.folderWith("pictures", {"a.bmp"});
        f.storeSetting("Source", source);
        f.storeSetting("Dest", source);
        f.start();
        QCOMPARE(f.host.recorder.messages.size(), 1);
        const RecordedMessage& warning = f.host.recorder.messages.first();
        QCOMPARE(warning.text,
                 QString("The source and destination directories must be different."));
        QCOMPARE(warning.title, QString("Warning!"));
        QCOMPARE(warning.buttons, MessageButtons::Ok);
        QCOMPARE(warning.icon, MessageIcon::Information);
        QCOMPARE(f.box("lstSource")->currentText(), source);
        QCOMPARE(f.box("lstDest")->currentText(), source);
    }

    // The path stays in the label although the file is missing, so the user can see which one the
    // message means.
    void missingDefaultPaletteIsReported()
    {
        MainWindowFixture f;
        f.storeSetting("Palette", f.path("gone.pal"));
        f.start();
        QCOMPARE(f.messageTexts(), QStringList{"The palette file does not exist."});
        QCOMPARE(f.host.recorder.messages.first().title, QString()); // the program's title
        QCOMPARE(f.find<QLabel>("lblPalFile")->text(), f.path("gone.pal"));
    }

    // Turning the preview off disables Auto Preview without clearing it. The box stays ticked and
    // the flag stays set, so the choice is still there when the preview is turned on again.
    void previewOffWithAutoPreviewOn()
    {
        MainWindowFixture f;
        f.storeSetting("ShowPrev", "False");
        f.storeSetting("AutoPrev", "True");
        f.storeSetting("ShowPal", "False");
        frmMain& w = f.start();
        QVERIFY(f.check("chkAutoPrev")->isChecked());
        QVERIFY(!f.check("chkAutoPrev")->isEnabled());
        QVERIFY(!f.check("chkResize")->isEnabled());
        QVERIFY(!f.find("cmdOpen")->isEnabled());
        QVERIFY(f.s().AutoPrev);
        QVERIFY(!w.previewWindow().isVisible());
        QVERIFY(!w.paletteWindow().isVisible());
        // The check box acts at once: a palette window hidden by its setting appears on the click,
        // without a restart.
        f.check("chkPal")->click();
        QVERIFY(w.paletteWindow().isVisible());
    }

    // Both spellings of false and the numbers 0 and -1 are understood. Other text falls back to
    // the setting's default, which is true for AutoPal, so "perhaps" ends up checked.
    void flagTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("False") << "False" << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("neither: the default") << "perhaps" << true;
    }
    void flagTexts()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        MainWindowFixture f;
        f.storeSetting("AutoPal", stored);
        f.start();
        QCOMPARE(f.check("chkAutoPal")->isChecked(), checked);
        // Searching sub-folders depends on automatic palette selection, so chkSearch is enabled
        // exactly when chkAutoPal is checked.
        QCOMPARE(f.check("chkSearch")->isEnabled(), checked);
    }

    // Folders chosen only in the boxes are not the defaults; the flags are as the boxes stood.
    void exitWritesTheSettingsAsTheyStand()
    {
        MainWindowFixture f;
        const QString source = f.folderWith("pictures", {"a.bmp"});
        f.storeSetting("Source", source);
        // One flag is set through storage instead of a click, which shows that a loaded value
        // survives to Exit unchanged.
        f.storeSetting("Search", "False");
        frmMain& w = f.start();
        f.box("lstSource")->setEditText(f.programFolder());
        f.box("lstDest")->setEditText(f.path("elsewhere"));
        f.check("chkPal")->click();
        // This click must come before the one on chkPrev. Turning the preview off disables
        // chkAutoPrev, and click() does nothing on a disabled box, so the other order would store
        // "False" for AutoPrev.
        f.check("chkAutoPrev")->click();
        f.check("chkAutoPal")->click();
        f.check("chkPrev")->click();
        f.click("cmdExit");

        QVERIFY(!w.isVisible());
        QVERIFY(!w.paletteWindow().isVisible());
        QVERIFY(!w.previewWindow().isVisible());
        // The edited boxes do not reach the settings: the source is still the stored one and the
        // destination still the default.
        QCOMPARE(f.storedSetting("Source"), source);
        QCOMPARE(f.storedSetting("Dest"), f.dataFolder());
        QCOMPARE(f.storedSetting("PalDir"), f.dataFolder());
        QCOMPARE(f.storedSetting("Palette"), f.dataFolder() + "/base.pal");
        QCOMPARE(f.storedSetting("ShowPal"), QString("False"));
        QCOMPARE(f.storedSetting("ShowPrev"), QString("False"));
        // Stored as "True" although the box was disabled by then: the tick is what is saved, not
        // whether it could be used.
        QCOMPARE(f.storedSetting("AutoPrev"), QString("True"));
        QCOMPARE(f.storedSetting("AutoPal"), QString("False"));
        QCOMPARE(f.storedSetting("ResizeFit"), QString("True"));
        QCOMPARE(f.storedSetting("Search"), QString("False"));
    }

    // The menu item must close every window, not only the main window and its tools, or the
    // program would stay open behind a leftover one.
    void exitMenuClosesOtherWindows()
    {
        MainWindowFixture f;
        frmMain& w = f.start();
        // It has no parent, so closing the main window does not take it along; the exit code has
        // to close it by itself.
        QWidget stray; // a window opened from the main window, such as the About window
        stray.show();
        f.action("mnuExit")->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(!stray.isVisible());
        // The palette window is hidden by the exit, but its check box was not touched. Storing
        // "False" here would make it vanish at the next start.
        QCOMPARE(f.storedSetting("ShowPal"), QString("True"));
    }

    void minimiseHidesToolWindowsAndRestoreShowsThem_data()
    {
        QTest::addColumn<QString>("showPal");
        QTest::newRow("both shown") << "True";
        QTest::newRow("palette window off") << "False";
    }
    // The tool windows follow the main window's state changes. Restoring goes by the setting, not
    // by what minimising hid, so a palette window that was off stays off.
    void minimiseHidesToolWindowsAndRestoreShowsThem()
    {
        QFETCH(QString, showPal);
        MainWindowFixture f;
        f.storeSetting("ShowPal", showPal);
        frmMain& w = f.start();
        w.setWindowState(Qt::WindowMinimized);
        QVERIFY(!w.paletteWindow().isVisible());
        QVERIFY(!w.previewWindow().isVisible());
        w.setWindowState(Qt::WindowNoState);
        QCOMPARE(w.paletteWindow().isVisible(), showPal == "True");
        QVERIFY(w.previewWindow().isVisible());
    }

    // A window manager may minimise the tool windows along with the main window; shown
    // minimised again, they would take the main window back down.
    void restoreShowsToolWindowsTheWindowManagerMinimised()
    {
        MainWindowFixture f;
        frmMain& w = f.start();
        // The tool windows are minimised first, to leave them as a window manager would before the
        // main window hides them.
        w.previewWindow().setWindowState(Qt::WindowMinimized);
        w.paletteWindow().setWindowState(Qt::WindowMinimized);
        w.setWindowState(Qt::WindowMinimized);
        w.setWindowState(Qt::WindowNoState);
        // The casts give both pointers one type; a braced list of two different window types would
        // not compile in this loop.
        for (QWidget* tool : {static_cast<QWidget*>(&w.paletteWindow()),
                              static_cast<QWidget*>(&w.previewWindow())}) {
            QVERIFY(tool->isVisible());
            // Being visible is not enough, since a minimised window still counts as visible to Qt.
            // The state has to be back to normal as well.
            QCOMPARE(tool->windowState(), Qt::WindowNoState);
        }
        QCOMPARE(w.windowState(), Qt::WindowNoState);
    }

    // Beside the main window on the side with room, the palette above the preview, every
    // frame on the screen.
    void toolWindowsArePlacedBesideTheMainWindow_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("main window on the left") << "left";
        QTest::newRow("main window on the right") << "right";
        // No room on either side until it goes to the screen's left edge.
        QTest::newRow("main window in the middle") << "middle";
    }
    // Calls create(), load() and show() itself instead of start(), because the main window must be
    // moved and the preview shrunk before start-up places the tool windows.
    void toolWindowsArePlacedBesideTheMainWindow()
    {
        QFETCH(QString, where);
        const bool mainOnTheRight = where == "right";
        MainWindowFixture f;
        frmMain& w = f.create();
        const QRect area = w.screen()->availableGeometry();
        w.previewWindow().resize(100, 80); // both fit beside it on this small screen
        // Half of the spare width goes on each side: a window 400 wide on an area 800 wide
        // starting at 0 is put at 200.
        const int middle = area.left() + (area.width() - w.width()) / 2;
        // QRect::right() is the last column inside the area. With columns 0 to 799 and a width of
        // 400 the window starts at 399 and ends at 798, still on the screen.
        w.move(where == "left"  ? area.left()
               : mainOnTheRight ? area.right() - w.width()
                                : middle,
               area.top());
        w.load();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The comparison is strict, so frames may not share a column. The middle case expects the
        // tool windows on the right, as in the left case, because the main window moves to the
        // left edge to make room.
        const auto besideMain = [&](const QWidget& tool) {
            return mainOnTheRight ? tool.frameGeometry().right() < w.frameGeometry().left()
                                  : tool.frameGeometry().left() > w.frameGeometry().right();
        };
        // Moves may take effect only after events have been handled, so the condition is tried
        // repeatedly until it holds or times out. The checks after it read the settled positions
        // once.
        QTRY_VERIFY(besideMain(w.paletteWindow()) && besideMain(w.previewWindow()));
        if (where == "middle")
            QCOMPARE(w.frameGeometry().left(), area.left());
        QCOMPARE(w.paletteWindow().frameGeometry().top(), w.frameGeometry().top());
        // The preview must start below the palette's last row, so the two frames cannot overlap.
        QVERIFY(w.previewWindow().frameGeometry().top() >
                w.paletteWindow().frameGeometry().bottom());
        // The whole frame has to fit, title bar included. The object name in the message tells
        // which window stuck out.
        for (const QWidget* window :
             {static_cast<QWidget*>(&w), static_cast<QWidget*>(&w.paletteWindow()),
              static_cast<QWidget*>(&w.previewWindow())})
            QVERIFY2(area.contains(window->frameGeometry()), qPrintable(window->objectName()));
    }

    // A long path neither widens the window nor pushes it off the screen: the boxes scroll,
    // the label shows what fits and names the whole path in its tip.
    void longPathsKeepTheWindowSize()
    {
        // The folder name with its slash has 22 characters, so the path has 1 + 22 * 30 + 6 = 667,
        // far wider than a window can show.
        const QString path = "/" + QString("very long folder name/").repeated(30) + "17.pal";
        // Each call starts a window of its own and lets it go before returning, so the two widths
        // come from separate start-ups. The palette files need not exist, since a missing path is
        // still shown.
        const auto widthWith = [](const QString& palette) {
            MainWindowFixture f;
            f.storeSetting("Palette", palette); // the default palette box and the label
            return f.start().width();
        };
        QCOMPARE(widthWith(path), widthWith("/p/17.pal"));

        MainWindowFixture f;
        frmMain& w = f.start();
        const QSize before = w.size();
        // Changes the label while the window is open, which could stretch the layout in a way that
        // start-up does not. The path is kept as given, with "/../" not resolved.
        w.setPaletteLabel(path + "/../" + path);
        // A layout reacts to a changed size hint through posted events. Without this call the size
        // would be compared before the label could have any effect.
        QApplication::processEvents();
        QCOMPARE(w.size(), before);
        const auto* label = f.find<QLabel>("lblPalFile");
        // text() must still return the whole path: any shortening is a matter of display, and code
        // that reads the label gets the full name.
        QCOMPARE(label->text(), path + "/../" + path);
        QCOMPARE(label->toolTip(), path + "/../" + path);
        // The label's right edge must stay inside the window, since a fixed window size alone
        // would not stop it from running past the border.
        QVERIFY(label->geometry().right() < w.width());
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// .moc include after it is required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(MainWindowStartupTest)
#include "main_window_startup_test.moc"
