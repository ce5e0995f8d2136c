// The convert and batch commands through the real conversion dialog, the information,
// options and About windows, the menu items that repeat the commands, and the option
// check boxes with their enabling rules.

#include "conversion/frmConvert.h"
#include "dialogs/frmAbout.h"
#include "main_window_fixture.h"
#include "palette_tools/frmPalToolbar.h"
#include "preview/frmPreviewToolbar.h"
#include "support/result_rows.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>

using namespace brantel;
using namespace brantel::testing;

class MainWindowCommandsTest : public QObject {
    Q_OBJECT

    // A started window on a folder of two pictures, converting into an empty folder.
    struct Conversion {
        QString source;
        QString destination;
    };
    static Conversion startConversion(MainWindowFixture& f)
    {
        Conversion c{f.folderWith("pictures", {"a.bmp", "b.bmp"}), f.path("out")};
        QDir().mkpath(c.destination);
        f.storeSetting("Source", c.source);
        f.storeSetting("Dest", c.destination);
        f.start();
        return c;
    }
    static void selectBoth(MainWindowFixture& f)
    {
        f.clickPicture("a.bmp");
        f.clickPicture("b.bmp", Qt::ControlModifier);
    }
    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QList<QWidget*> abouts()
    {
        QList<QWidget*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<frmAbout*>(window))
                found.append(window);
        return found;
    }
    static void answerConversion(const QString& button)
    {
        whenModalShows([button](QDialog* dialog) { clickIn(dialog, button); });
    }
    // A batch ends with the list of what became of each file.
    static void answerBatch(MainWindowFixture& f, int* listsShown)
    {
        answerConversion("cmdYes");
        whenModalShows(
            [listsShown](QDialog* list) {
                ++*listsShown;
                clickIn(list, "cmdClose");
            },
            &f.window().convertWindow());
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each written file is the picture in the default palette's colours, top row first.
    void batchConvertsTheSelection()
    {
        MainWindowFixture f;
        const Conversion c = startConversion(f);
        selectBoth(f);
        int listsShown = 0;
        answerBatch(f, &listsShown);
        f.click("cmdBatch");

        QCOMPARE(filesIn(c.destination), QStringList({"a.bmp", "b.bmp"}));
        QCOMPARE(listsShown, 1);
        for (const char* name : {"a.bmp", "b.bmp"}) {
            const QImage written(c.destination + "/" + name);
            QCOMPARE(written.size(), QSize(4, 2));
            QCOMPARE(written.pixel(0, 0), gradientColour(0));
            QCOMPARE(written.pixel(3, 1), gradientColour(19));
        }
        QVERIFY(f.host.sinkSeen); // the dialog's bars followed the run
        QVERIFY(!f.window().convertWindow().isVisible());
        QVERIFY(!f.find("cmdBatch")->isEnabled());
        QVERIFY(!f.action("mnuBatch")->isEnabled());
        QVERIFY(!f.find("cmdOpen")->isEnabled());
        QVERIFY(!f.find("cmdConvert")->isEnabled());
        QVERIFY(f.s().PictureFile.isEmpty());
        QVERIFY(f.host.recorder.messages.isEmpty());
    }

    // The selection is not cut short at the 32,767 files a 16-bit count holds.
    void aSelectionOfMoreThan32767PicturesIsConvertedWhole()
    {
        MainWindowFixture f;
        const QString source = f.path("pictures");
        const QString destination = f.path("out");
        QDir().mkpath(source);
        QDir().mkpath(destination);
        const QByteArray tiny = MainWindowFixture::picture(1, 1);
        constexpr int count = 32768;
        for (int i = 0; i < count; ++i)
            writeFile(source + QString("/p%1.bmp").arg(i, 5, 10, QChar('0')), tiny);
        f.storeSetting("Source", source);
        f.storeSetting("Dest", destination);
        f.storeSetting("AutoPal", "False"); // the default palette for all: a quicker run
        f.start();
        QTest::keyClick(f.fileList(), Qt::Key_A, Qt::ControlModifier);
        int listsShown = 0;
        answerBatch(f, &listsShown);
        f.click("cmdBatch");

        QCOMPARE(QDir(destination).entryList(QDir::Files).size(), count);
        QCOMPARE(f.window().convertWindow().results().count(FileOutcome::Converted), count);
        QVERIFY(QFileInfo::exists(destination + "/p32767.bmp"));
        QVERIFY(f.host.recorder.messages.isEmpty());
    }

    // The bars follow the run's own reads and writes, not those of a preview made from the
    // palette choice that a read asks for.
    void aPreviewDuringARunLeavesTheBarsAlone()
    {
        MainWindowFixture f;
        const Conversion c = startConversion(f);
        writeFile(f.dataFolder() + "/7.pal", paletteFileBytes());
        QDir().mkpath(f.dataFolder() + "/more");
        writeFile(f.dataFolder() + "/more/7.pal", paletteFileBytes());
        f.clickPicture("a.bmp");
        frmConvert& conversion = f.window().convertWindow();
        auto* conversionBar = conversion.findChild<QProgressBar*>("Progress1");
        QList<int> totals, bars; // when the choice opens, after its preview
        whenModalShows([&](QDialog* dialog) {
            whenModalShows(
                [&](QDialog* choice) {
                    totals << conversion.ProgressTotal;
                    bars << conversionBar->value();
                    choice->findChild<QListWidget*>("lstPalette")->setCurrentRow(1);
                    clickIn(choice, "cmdPrev");
                    totals << conversion.ProgressTotal;
                    bars << conversionBar->value();
                    clickIn(choice, "cmdOK");
                },
                dialog);
            clickIn(dialog, "cmdYes");
        });
        f.click("cmdConvert");

        QCOMPARE(totals, QList<int>({8 + 44, 8 + 44})); // the picture's stored size and header
        QCOMPARE(bars, QList<int>({0, 0}));
        QCOMPARE(conversionBar->value(), 100); // the run's own write
        QVERIFY(!f.window().previewWindow().previewImage().isNull());
        QVERIFY(QFileInfo::exists(c.destination + "/a.bmp"));
    }

    void convertMenuConvertsOnePicture()
    {
        MainWindowFixture f;
        const Conversion c = startConversion(f);
        f.clickPicture("b.bmp");
        answerConversion("cmdYes");
        f.action("mnuConvert")->trigger();
        QCOMPARE(filesIn(c.destination), QStringList{"b.bmp"});
        QVERIFY(!f.find("cmdConvert")->isEnabled());
        QVERIFY(!f.action("mnuOpen")->isEnabled());
    }

    void batchMenuRunsTheBatch()
    {
        MainWindowFixture f;
        const Conversion c = startConversion(f);
        selectBoth(f);
        int listsShown = 0;
        answerBatch(f, &listsShown);
        f.action("mnuBatch")->trigger();
        QCOMPARE(filesIn(c.destination), QStringList({"a.bmp", "b.bmp"}));
    }

    void declinedConversionTouchesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("No") << false;
        QTest::newRow("Escape") << true;
    }
    void declinedConversionTouchesNothing()
    {
        QFETCH(bool, escape);
        MainWindowFixture f;
        const Conversion c = startConversion(f);
        selectBoth(f);
        whenModalShows([escape](QDialog* dialog) {
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                clickIn(dialog, "cmdNo");
        });
        f.click("cmdBatch");
        QVERIFY(filesIn(c.destination).isEmpty());
        QVERIFY(!f.window().convertWindow().isVisible());
        QVERIFY(f.host.recorder.messages.isEmpty());
    }

    // Warned of at once; the run itself then refuses to write over its own pictures.
    void conversionIntoTheSourceFolderIsRefused()
    {
        MainWindowFixture f;
        const Conversion c = startConversion(f);
        f.box("lstDest")->setEditText(c.source);
        const QByteArray original = readFile(c.source + "/a.bmp");
        selectBoth(f);
        answerConversion("cmdYes");
        f.click("cmdBatch");
        const QString different = "The source and destination directories must be different.";
        QCOMPARE(f.messageTexts(), QStringList({different, different}));
        QCOMPARE(filesIn(c.source), QStringList({"a.bmp", "b.bmp"}));
        QCOMPARE(readFile(c.source + "/a.bmp"), original);
    }

    // The name of the first file is taken by a folder, so it cannot be written; the
    // second still is, and the list at the end says which is which and why.
    void failedWriteIsReported()
    {
        MainWindowFixture f;
        const Conversion c = startConversion(f);
        QDir().mkpath(c.destination + "/a.bmp");
        selectBoth(f);
        answerConversion("cmdYes");
        QStringList results;
        whenModalShows(
            [&](QDialog* list) {
                for (const QStringList& row : resultRows(list))
                    results << row[1] + ": " + row[2];
                clickIn(list, "cmdClose");
            },
            &f.window().convertWindow());
        f.click("cmdBatch");
        QCOMPARE(results.size(), 2);
        QVERIFY2(results[0].startsWith("Failed: ") && results[0].contains(c.destination + "/a.bmp"),
                 qPrintable(results[0]));
        QCOMPARE(results[1], QString("Converted: "));
        QVERIFY(f.host.recorder.messages.isEmpty()); // the list, not a message box
        QVERIFY(QFileInfo(c.destination + "/a.bmp").isDir());
        QVERIFY(QFileInfo(c.destination + "/b.bmp").isFile());
    }

    // The pixel under the pointer is outlined in the palette window; a click on a cell there
    // marks that index's pixels in the preview.
    void thePreviewAndThePaletteWindowWorkTogether()
    {
        MainWindowFixture f;
        f.storeSetting("ShowPrev", "True");
        f.storeSetting("ShowPal", "True");
        f.storeSetting("ResizeFit", "True");
        startConversion(f);
        f.clickPicture("b.bmp");
        f.click("cmdOpen");
        frmPreviewToolbar& preview = f.window().previewWindow();
        QWidget* view = preview.findChild<QAbstractScrollArea*>("Picture1")->viewport();
        const QPoint pixel(3, 1); // index 3 + 16 in the fixture's picture
        QMouseEvent move(QEvent::MouseMove, pixel, view->mapToGlobal(pixel), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        frmPalToolbar& palette = f.window().paletteWindow();
        auto* outline = palette.findChild<QWidget*>("outline");
        QVERIFY(outline->isVisible());
        QCOMPARE(outline->geometry().center(),
                 palette.findChildren<QLabel*>("palette1")[19]->geometry().center());

        const QLabel* cell19 = palette.findChildren<QLabel*>("palette1")[19];
        const QPoint cell = cell19->mapTo(&palette, cell19->rect().center());
        QTest::mouseClick(palette.windowHandle(), Qt::LeftButton, {}, cell);
        QVERIFY2(preview.statusText().contains("Index 19 marked: 1 pixel"),
                 qPrintable(preview.statusText()));
        QTest::keyClick(&palette, Qt::Key_Escape);
        QVERIFY(!preview.statusText().contains("marked"));
    }

    void previewMenuAndShortcut_data()
    {
        QTest::addColumn<bool>("shortcut");
        QTest::newRow("menu item") << false;
        QTest::newRow("Ctrl+O") << true;
    }
    void previewMenuAndShortcut()
    {
        QFETCH(bool, shortcut);
        MainWindowFixture f;
        startConversion(f);
        QApplication::setActiveWindow(&f.window());
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        f.clickPicture("a.bmp");
        if (shortcut)
            QTest::keyClick(f.fileList(), Qt::Key_O, Qt::ControlModifier);
        else
            f.action("mnuOpen")->trigger();
        QCOMPARE(f.s().PictureFile, QString("a.bmp"));
    }

    // The editor opens over the main window; a palette saved in it and taken with OK is
    // the current palette, in the label and the palette window.
    void changePaletteOpensTheEditor_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("button") << "cmdPalette";
        QTest::newRow("menu item") << "mnuPalette";
    }
    void changePaletteOpensTheEditor()
    {
        QFETCH(QString, command);
        MainWindowFixture f;
        frmMain& w = f.start();
        bool opened = false;
        whenModalShows([&](QDialog* editor) {
            opened = editor->objectName() == "frmColour" && editor->parentWidget() == &w;
            whenModalShows([](QDialog* save) {
                save->findChild<QLineEdit*>("txtFilename")->setText("blue");
                clickIn(save, "cmdOK");
            });
            clickIn(editor, "cmdSave");
            clickIn(editor, "cmdOK");
        });
        if (command == "mnuPalette")
            f.action("mnuPalette")->trigger();
        else
            f.click("cmdPalette");
        QVERIFY(opened);
        const QString saved = f.dataFolder() + "/blue.pal";
        QCOMPARE(f.s().PalettePath, saved);
        QCOMPARE(f.find<QLabel>("lblPalFile")->text(), saved);
        QCOMPARE(w.paletteWindow().windowTitle(), QString("Palette (blue.pal)"));
        QCOMPARE(readFile(saved), readFile(f.dataFolder() + "/base.pal"));
    }

    // The save-as dialog shows no name kept from the save before, and a close from its
    // title bar is a Cancel: the palette saved first stays as it was, and nothing else is
    // written, not even into a folder named after the default palette.
    void aSecondSaveClosedByTheTitleBarWritesNothing()
    {
        MainWindowFixture f;
        f.start();
        const QString saved = f.dataFolder() + "/blue.pal";
        QString nameShownAgain = "not asked";
        whenModalShows([&](QDialog* editor) {
            whenModalShows([](QDialog* save) {
                save->findChild<QLineEdit*>("txtFilename")->setText("blue");
                clickIn(save, "cmdOK");
            });
            clickIn(editor, "cmdSave");
            clickIn(editor, "cmdInvertAll");
            whenModalShows([&](QDialog* save) {
                nameShownAgain = save->findChild<QLineEdit*>("txtFilename")->text();
                save->close();
            });
            clickIn(editor, "cmdSave");
            clickIn(editor, "cmdCancel");
        });
        f.click("cmdPalette");
        QCOMPARE(nameShownAgain, QString());
        QCOMPARE(readFile(saved), readFile(f.dataFolder() + "/base.pal"));
        QVERIFY(!QFileInfo::exists(f.dataFolder() + "/base.pal/blue.pal"));
        QVERIFY(f.messageTexts().isEmpty());
    }

    // Both ways in show the picture previewed last, modal over the main window.
    void infoCommandsShowTheOpenPicture_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("View File Info button") << false;
        QTest::newRow("menu item") << true;
    }
    void infoCommandsShowTheOpenPicture()
    {
        QFETCH(bool, fromMenu);
        MainWindowFixture f;
        startConversion(f);
        f.clickPicture("b.bmp");
        f.click("cmdOpen");
        QString title, name;
        QWidget* owner = nullptr;
        whenModalShows([&](QDialog* dialog) {
            title = dialog->windowTitle();
            name = dialog->findChild<QLabel*>("lblName")->text();
            owner = dialog->parentWidget();
            clickIn(dialog, "cmdOK");
        });
        if (fromMenu)
            f.action("mnuInfo")->trigger();
        else
            f.click("cmdInfo");
        QCOMPARE(title, QString("Picture Information"));
        QCOMPARE(name, QString("b.bmp"));
        QCOMPARE(owner, &f.window());
    }

    // New default folders take effect at the next start: this run's boxes and list keep
    // theirs, and the shut-down stores the new ones.
    void optionsStoreTheDefaultsForTheNextStart()
    {
        MainWindowFixture f;
        const Conversion c = startConversion(f);
        const QString other = f.folderWith("other", {"c.bmp"});
        QVERIFY(f.action("mnuOptions")->isEnabled());
        QWidget* owner = nullptr;
        whenModalShows([&](QDialog* dialog) {
            owner = dialog->parentWidget();
            auto* source = dialog->findChild<QLineEdit*>("txtSource");
            source->selectAll();
            QTest::keyClicks(source, other);
            clickIn(dialog, "cmdOK");
        });
        f.action("mnuOptions")->trigger();

        QCOMPARE(owner, &f.window());
        QCOMPARE(f.s().SourceDir, other);
        QCOMPARE(f.box("lstSource")->currentText(), c.source);
        QCOMPARE(f.listedPictures(), QStringList({"a.bmp", "b.bmp"}));
        f.window().close();
        QCOMPARE(f.storedSetting("Source"), other);
    }

    // Modeless and without an owner, so the main window goes on working beside it; About
    // again brings up the same window; the shut-down closes it.
    void aboutIsOneWindowBesideTheMainWindow()
    {
        MainWindowFixture f;
        startConversion(f);
        f.action("mnuAbout")->trigger();
        const QPointer<QWidget> about = abouts().value(0);
        QVERIFY(about && about->isVisible());
        QVERIFY(!about->parentWidget());
        QVERIFY(!QApplication::activeModalWidget());
        f.clickPicture("a.bmp");
        f.click("cmdOpen");
        QCOMPARE(f.s().PictureFile, QString("a.bmp"));

        f.action("mnuAbout")->trigger();
        QCOMPARE(abouts(), QList<QWidget*>{about.data()});

        writeFile(f.programFolder() + "/readme.txt", "Brantel\n");
        clickIn(about, "cmdReadme");
        QCOMPARE(f.launcher.opened, QStringList{f.programFolder() + "/readme.txt"});

        f.window().close();
        QTRY_VERIFY(about.isNull());
    }

    // Closed, it is gone; the next About makes it again.
    void aboutAfterClosingMakesANewWindow()
    {
        MainWindowFixture f;
        f.start();
        f.action("mnuAbout")->trigger();
        const QPointer<QWidget> first = abouts().value(0);
        QVERIFY(first);
        clickIn(first, "cmdOK");
        QTRY_VERIFY(first.isNull());
        f.action("mnuAbout")->trigger();
        QCOMPARE(abouts().size(), 1);
        QVERIFY(abouts().first()->isVisible());
    }

    // "View &File Info" marks the same letter as the File menu, whose access key wins.
    void altFOpensTheFileMenuWhileFileInfoIsEnabled()
    {
        MainWindowFixture f;
        startConversion(f);
        QApplication::setActiveWindow(&f.window());
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        f.clickPicture("a.bmp");
        f.click("cmdOpen");
        QVERIFY(f.find("cmdInfo")->isEnabled());
        QTest::keyClick(f.fileList(), Qt::Key_F, Qt::AltModifier);
        auto* menu = f.find<QMenu>("mnuFile");
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(!f.find("cmdInfo")->hasFocus());
        menu->close();
    }

    // Dependent boxes are disabled, never unchecked, and keep their flags.
    void showPreviewBox()
    {
        MainWindowFixture f;
        frmMain& w = f.start();
        f.check("chkAutoPrev")->click();
        f.check("chkPrev")->click();
        QVERIFY(!f.s().ShowPrev);
        QVERIFY(!w.previewWindow().isVisible());
        QVERIFY(!f.find("cmdOpen")->isEnabled());
        for (const char* dependent : {"chkAutoPrev", "chkResize"}) {
            QVERIFY(!f.check(dependent)->isEnabled());
            QVERIFY(f.check(dependent)->isChecked());
        }
        QVERIFY(f.s().AutoPrev);
        QVERIFY(f.s().ResizeFit);

        f.check("chkPrev")->click(); // nothing is selected, yet the preview button comes on
        QVERIFY(w.previewWindow().isVisible());
        QVERIFY(f.find("cmdOpen")->isEnabled());
        QVERIFY(!f.action("mnuOpen")->isEnabled());
        QVERIFY(f.check("chkAutoPrev")->isEnabled());
        QVERIFY(f.check("chkResize")->isEnabled());
    }

    // The close box of a tool window switches its option off, as unchecking it would; the
    // windows the program closes as it ends keep their options for the next start.
    void closingAToolWindowUnticksItsOption_data()
    {
        QTest::addColumn<QString>("closed"); // the window's option
        QTest::newRow("preview") << "chkPrev";
        QTest::newRow("palette") << "chkPal";
    }
    void closingAToolWindowUnticksItsOption()
    {
        QFETCH(QString, closed);
        MainWindowFixture f;
        f.storeSetting("ShowPrev", "True");
        f.storeSetting("ShowPal", "True");
        frmMain& w = f.start();
        QWidget& window = closed == "chkPrev" ? static_cast<QWidget&>(w.previewWindow())
                                              : static_cast<QWidget&>(w.paletteWindow());
        QVERIFY(window.isVisible());

        window.close(); // as its close box does

        QVERIFY(!window.isVisible());
        QVERIFY(!f.check(closed)->isChecked());
        if (closed == "chkPrev") {
            QVERIFY(!f.s().ShowPrev);
            QVERIFY(!f.find("cmdOpen")->isEnabled());
            QVERIFY(!f.check("chkAutoPrev")->isEnabled());
        } else {
            QVERIFY(!f.s().ShowPal);
        }
        w.close();
        QCOMPARE(f.storedSetting("ShowPrev"), QString(closed == "chkPrev" ? "False" : "True"));
        QCOMPARE(f.storedSetting("ShowPal"), QString(closed == "chkPal" ? "False" : "True"));
    }

    void autoPaletteBox()
    {
        MainWindowFixture f;
        f.start();
        f.check("chkAutoPal")->click();
        QVERIFY(!f.s().AutoPal);
        QVERIFY(!f.check("chkSearch")->isEnabled());
        QVERIFY(f.check("chkSearch")->isChecked());
        QVERIFY(f.s().Search);
        f.check("chkAutoPal")->click();
        QVERIFY(f.s().AutoPal);
        QVERIFY(f.check("chkSearch")->isEnabled());
    }

    void boxesSetTheirFlags_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("flag");
        QTest::newRow("chkPal") << "chkPal" << 0;
        QTest::newRow("chkAutoPrev") << "chkAutoPrev" << 1;
        QTest::newRow("chkResize") << "chkResize" << 2;
        QTest::newRow("chkSearch") << "chkSearch" << 3;
    }
    void boxesSetTheirFlags()
    {
        QFETCH(QString, box);
        QFETCH(int, flag);
        MainWindowFixture f;
        f.start();
        const bool State::*flags[] = {&State::ShowPal, &State::AutoPrev, &State::ResizeFit,
                                      &State::Search};
        for (int click = 0; click < 2; ++click) {
            f.check(box)->click();
            QCOMPARE(f.s().*flags[flag], f.check(box)->isChecked());
        }
    }

    // The window is fitted to the open picture at once, and not while none is open; the
    // caption of an empty window says the zoom the next picture gets.
    void resizeToFitBox()
    {
        MainWindowFixture f;
        const QString source = f.path("pictures");
        QDir().mkpath(source);
        writeFile(source + "/wide.bmp", MainWindowFixture::picture(64, 32));
        f.storeSetting("Source", source);
        frmMain& w = f.start();
        f.check("chkResize")->click();
        QCOMPARE(w.previewWindow().windowTitle(), QString("Preview - Stretch"));
        const QSize unfitted(300, 200);
        w.previewWindow().resize(unfitted);
        f.check("chkResize")->click();
        QCOMPARE(w.previewWindow().size(), unfitted);
        QCOMPARE(w.previewWindow().windowTitle(), QString("Preview - 1x"));

        f.check("chkResize")->click();
        f.clickPicture("wide.bmp");
        f.click("cmdOpen");
        w.previewWindow().resize(unfitted);
        f.check("chkResize")->click();
        const frmPreviewToolbar& preview = w.previewWindow();
        const QSize leastBox =
            preview.minimumSize() - (preview.size() - preview.pictureBoxPixels());
        QCOMPARE(preview.pictureBoxPixels(), QSize(64, 32).expandedTo(leastBox));
    }
};

QTEST_MAIN(MainWindowCommandsTest)
#include "main_window_commands_test.moc"
