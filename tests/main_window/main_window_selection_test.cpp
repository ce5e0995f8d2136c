// The picture list and its selection, the command states it sets, the preview command,
// the folder boxes with their warning, and the four browse buttons.

#include "conversion/frmConvert.h"
#include "main_window_fixture.h"
#include "palette_tools/frmPalToolbar.h"
#include "preview/frmPreviewToolbar.h"
#include "support/without_access_override.h"

using namespace brantel;
using namespace brantel::testing;

namespace {

// Entry i of this palette: (255 - i, i, 0), unlike the default palette's colours.
QByteArray otherPalette()
{
    // Each entry is stored as blue, green, red, flags: entry 3 is the bytes 0, 3, 252, 0 and reads
    // back as (252, 3, 0). The header and 256 entries make 24 + 1024 = 1048 bytes, the least the
    // loader accepts.
    QByteArray file(24, 'H');
    for (int i = 0; i < 256; ++i)
        file.append(char(0)).append(char(i)).append(char(255 - i)).append(char(0));
    return file;
}

// Expected states, filled by position in the tests: {true, true, false, false} means preview and
// convert on, batch and information off. Reordering the members would silently change what those
// lists mean.
struct Commands {
    bool open, convert, batch, info;
};

} // namespace

// The tests share no state: each builds a fixture, starts it on three pictures, drives the
// controls as a user would and compares the controls, the shared state and the recorded messages.
class MainWindowSelectionTest : public QObject {
    Q_OBJECT

    // Preview, convert, batch and information: each button and its menu item are on or
    // off as expected, so that one of the two going its own way fails.
    static void compareCommands(const MainWindowFixture& f, Commands expected)
    {
        // Checks the button first and its menu item second. A mismatch leaves only this lambda, so
        // the remaining pairs are still compared, and the message names the control that differs.
        const auto compare = [&](const char* button, const char* item, bool on) {
            for (const auto& [name, enabled] : {std::pair{button, f.find(button)->isEnabled()},
                                                std::pair{item, f.action(item)->isEnabled()}}) {
                QVERIFY2(
                    enabled == on,
                    qPrintable(QString("%1 is %2").arg(name, enabled ? "enabled" : "disabled")));
            }
        };
        compare("cmdOpen", "mnuOpen", expected.open);
        compare("cmdConvert", "mnuConvert", expected.convert);
        compare("cmdBatch", "mnuBatch", expected.batch);
        compare("cmdInfo", "mnuInfo", expected.info);
    }

    // A started window showing a folder of three pictures, with 7.pal in the palette folder.
    static QString startWithPictures(MainWindowFixture& f)
    {
        // These pictures carry palette index 7, so a look-up in the data folder finds the 7.pal
        // written next. Its colours differ from base.pal, which shows in a preview whether the
        // look-up was made.
        const QString source = f.folderWith("pictures", {"a.bmp", "b.bmp", "c.bmp"});
        writeFile(f.dataFolder() + "/7.pal", otherPalette());
        f.storeSetting("Source", source);
        f.start();
        // Returned so that a test can overwrite a picture or type the same folder into another
        // box.
        return source;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void selectionSetsTheCommands_data()
    {
        // A step is a bare name for a plain click, "ctrl " or "shift " before a name for a click
        // with that key held, or "down" for the arrow key in the list.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("single"); // preview and convert on, batch off
        QTest::newRow("one") << QStringList{"a.bmp"} << QStringList{"a.bmp"} << true;
        QTest::newRow("two with Ctrl")
            << QStringList{"a.bmp", "ctrl c.bmp"} << QStringList{"a.bmp", "c.bmp"} << false;
        // The range is drawn upwards from c.bmp, yet the names are expected from the top down:
        // SelectedFiles follows the rows and not the order of the clicks.
        QTest::newRow("a range with Shift, in list order")
            << QStringList{"c.bmp", "shift a.bmp"} << QStringList{"a.bmp", "b.bmp", "c.bmp"}
            << false;
        // With nothing selected, "single" is false and the count is not above one, so all four
        // commands are expected off.
        QTest::newRow("none again") << QStringList{"a.bmp", "ctrl a.bmp"} << QStringList{} << false;
        QTest::newRow("a keyboard move")
            << QStringList{"a.bmp", "down"} << QStringList{"b.bmp"} << true;
        QTest::newRow("one out of two")
            << QStringList{"a.bmp", "ctrl b.bmp", "b.bmp"} << QStringList{"b.bmp"} << true;
    }
    void selectionSetsTheCommands()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, selected);
        QFETCH(bool, single);
        MainWindowFixture f;
        startWithPictures(f);
        for (const QString& step : steps) {
            // The prefixes are cut off with their space: "ctrl " is five characters and "shift "
            // six.
            if (step == "down")
                QTest::keyClick(f.fileList(), Qt::Key_Down);
            else if (step.startsWith("ctrl "))
                f.clickPicture(step.mid(5), Qt::ControlModifier);
            else if (step.startsWith("shift "))
                f.clickPicture(step.mid(6), Qt::ShiftModifier);
            else
                f.clickPicture(step);
        }
        QCOMPARE(f.s().SelectedFiles, selected);
        QCOMPARE(int(f.s().SelectedCount), selected.size());
        // One picture gives {true, true, false, false}, two or more {false, false, true, false}.
        // Information stays off in every row, as it belongs to an open picture and these steps
        // open none.
        compareCommands(f, {single, single, selected.size() > 1, false});
        QVERIFY(f.s().PictureFile.isEmpty()); // nothing is opened by a click alone
    }

    // The picture of the current item, in the colours of the palette found for its index.
    void previewShowsThePictureInColour()
    {
        MainWindowFixture f;
        startWithPictures(f);
        f.clickPicture("b.bmp");
        f.click("cmdOpen");

        // The preview has to do more than draw: it records the open picture, switches to the
        // palette found for it and leaves temp.bmp in the temp folder. Each of these is checked,
        // as later commands read them.
        QCOMPARE(f.s().PictureFile, QString("b.bmp"));
        QCOMPARE(f.find<QLabel>("lblPalFile")->text(), f.dataFolder() + "/7.pal");
        const QImage shown = f.window().previewWindow().previewImage();
        QCOMPARE(shown.size(), QSize(4, 2));
        // A fixture pixel is x + 16 * y. At (3, 0) that is 3, which this palette shows as (252, 3,
        // 0); at (1, 1) it is 17, shown as (238, 17, 0). A flipped picture would exchange the rows
        // and fail both.
        QCOMPARE(shown.pixel(3, 0), qRgb(255 - 3, 3, 0)); // stored row 0 is the top row
        QCOMPARE(shown.pixel(1, 1), qRgb(255 - 17, 17, 0));
        QVERIFY(QFileInfo::exists(f.s().TempFolder + "/temp.bmp"));
        QVERIFY(f.host.recorder.messages.isEmpty());
        // A depth of zero means that each switch to the busy pointer has been matched by a switch
        // back.
        QCOMPARE(f.host.recorder.busyDepth, 0);
        // Preview goes off because the selected picture is now the open one, and information comes
        // on for the same reason.
        compareCommands(f, {false, true, false, true});
    }

    // Where the window names the palette in use, it says why the look-up took it; a palette
    // taken another way (dropped, here) has no such sentence.
    void thePaletteInUseSaysWhyItWasChosen()
    {
        MainWindowFixture f;
        startWithPictures(f);
        f.clickPicture("b.bmp");
        f.click("cmdOpen");
        const QString chosen = f.dataFolder() + "/7.pal";
        const QString why = "matched palette index 7 in the palette folder";
        // The label puts the reason on a line of its own after "Chosen: ", the palette window
        // appends it to the path after a colon; the sentence itself has to be the same in both.
        QCOMPARE(f.find<QLabel>("lblPalFile")->toolTip(), chosen + "\nChosen: " + why);
        QCOMPARE(f.window().paletteWindow().toolTip(), chosen + ": " + why);

        const QString other = f.path("other.pal");
        writeFile(other, otherPalette());
        // Path and label are set directly, without a look-up. The reason belonged to 7.pal, so the
        // tool tip must fall back to the bare path and not carry the old sentence over to the new
        // file.
        f.s().PalettePath = other;
        f.window().setPaletteLabel(other);
        QCOMPARE(f.find<QLabel>("lblPalFile")->toolTip(), other);
    }

    // With Ctrl the focus can rest on an entry that is not selected: the preview takes
    // that entry, the conversion the selection.
    void previewTakesTheCurrentItemNotTheSelection()
    {
        MainWindowFixture f;
        startWithPictures(f);
        // The second Ctrl click takes c.bmp out of the selection again but leaves it the current
        // item, so a.bmp is selected while the focus rests on c.bmp.
        f.clickPicture("a.bmp");
        f.clickPicture("c.bmp", Qt::ControlModifier);
        f.clickPicture("c.bmp", Qt::ControlModifier);
        QCOMPARE(f.s().SelectedFiles, QStringList{"a.bmp"});
        compareCommands(f, {true, true, false, false});
        f.click("cmdOpen");
        QCOMPARE(f.s().PictureFile, QString("c.bmp"));
    }

    void openPictureCommands_data()
    {
        QTest::addColumn<bool>("windowsBitmap");
        QTest::newRow("game picture") << false;
        QTest::newRow("Windows bitmap") << true;
    }
    void openPictureCommands()
    {
        QFETCH(bool, windowsBitmap);
        MainWindowFixture f;
        const QString source = startWithPictures(f);
        // The list is already filled and keeps the name; the new bytes are read when the picture
        // is opened.
        if (windowsBitmap)
            writeFile(source + "/a.bmp", windowsBitmapFile({}, QByteArray(8, '\x05')));
        f.clickPicture("a.bmp");
        f.click("cmdOpen"); // the bitmap question is answered Yes
        // Once open, the picture cannot be previewed again and has information to show. Only a
        // game picture can be converted, so for a Windows bitmap the convert command goes off
        // although one file is selected.
        const Commands afterOpen = {false, !windowsBitmap, false, true};
        compareCommands(f, afterOpen);
        // Moving to a picture that is not open brings preview and convert back, even after a
        // Windows bitmap, because the kind of the open file says nothing about this one.
        f.clickPicture("b.bmp");
        compareCommands(f, {true, true, false, false});
        // Coming back to the open picture must restore its states without another preview, so the
        // window has to compare the clicked name with the open one on each click.
        f.clickPicture("a.bmp");
        compareCommands(f, afterOpen);
        // The clicks in between opened nothing, so the flag still describes a.bmp.
        QCOMPARE(f.s().IsWindowsBitmap, windowsBitmap);
    }

    // The picture in memory is not shown in place of one that could not be read.
    void unreadablePictureLeavesPreviewAndCommands()
    {
        MainWindowFixture f;
        const QString source = startWithPictures(f);
        writeFile(source + "/c.bmp", "XX not a picture");
        // A good picture is opened first, so that there is an image, a name and a set of command
        // states that the failure could damage.
        f.clickPicture("a.bmp");
        f.click("cmdOpen");
        const QImage before = f.window().previewWindow().previewImage();
        f.clickPicture("c.bmp");
        f.click("cmdOpen");
        QCOMPARE(f.messageTexts(), QStringList{"This file is not a valid bitmap file."});
        QCOMPARE(f.s().PictureFile, QString("a.bmp"));
        QCOMPARE(f.window().previewWindow().previewImage(), before);
        // These are the states of a selected picture that is not open: c.bmp is selected and a.bmp
        // is still the open one. Information would otherwise describe a picture other than the one
        // selected.
        compareCommands(f, {true, true, false, false});
        // The busy pointer has to be taken back on the failing path as well.
        QCOMPARE(f.host.recorder.busyDepth, 0);
    }

    void failedPreviewWriteIsReported()
    {
        MainWindowFixture f;
        startWithPictures(f);
        // A plain file stands where the temp folder should be, so temp.bmp cannot be created below
        // it, whatever rights the account has.
        writeFile(f.path("not-a-folder"), "x");
        f.s().TempFolder = f.path("not-a-folder");
        f.clickPicture("a.bmp");
        f.click("cmdOpen");
        QCOMPARE(f.host.recorder.messages.size(), 1);
        const RecordedMessage& m = f.host.recorder.messages.first();
        // Only the start is compared, because the reason after the colon comes from the system and
        // differs between platforms.
        QVERIFY2(m.text.startsWith("The file " + f.path("not-a-folder/temp.bmp") +
                                   " could not be written: "),
                 qPrintable(m.text));
        QCOMPARE(m.title, QString("Warning!"));
        // No picture was shown before, so an image here could only come from the preview that
        // failed.
        QVERIFY(f.window().previewWindow().previewImage().isNull());
    }

    void autoPreviewPreviewsOnClick()
    {
        MainWindowFixture f;
        // Stored before startWithPictures, because that call also starts the window and loads the
        // settings.
        f.storeSetting("AutoPrev", "True");
        startWithPictures(f);
        f.clickPicture("c.bmp");
        QCOMPARE(f.s().PictureFile, QString("c.bmp"));
        QVERIFY(!f.window().previewWindow().previewImage().isNull());
        // The same states as after a click on cmdOpen: the automatic preview has to end where the
        // command does.
        compareCommands(f, {false, true, false, true});
    }

    void doubleClick_data()
    {
        // Without an answer no dialog is expected. The column "converted" lists the files found in
        // the destination folder afterwards, so it is empty unless the conversion really ran.
        QTest::addColumn<QString>("showPreview");
        QTest::addColumn<bool>("openFirst");
        QTest::addColumn<QString>("answer"); // to the conversion dialog, if it is offered
        QTest::addColumn<QString>("pictureAfter");
        QTest::addColumn<QStringList>("converted");
        QTest::newRow("a picture not open is previewed") << "True" << false << ""
                                                         << "a.bmp" << QStringList();
        QTest::newRow("the open picture is offered for conversion") << "True" << true << "cmdNo"
                                                                    << "a.bmp" << QStringList();
        // The run forgets the picture, so the double click previews it again.
        QTest::newRow("converted, then previewed again") << "True" << true << "cmdYes"
                                                         << "a.bmp" << QStringList{"a.bmp"};
        QTest::newRow("preview off: nothing") << "False" << false << ""
                                              << "" << QStringList();
    }
    void doubleClick()
    {
        QFETCH(QString, showPreview);
        QFETCH(bool, openFirst);
        QFETCH(QString, answer);
        QFETCH(QString, pictureAfter);
        QFETCH(QStringList, converted);
        MainWindowFixture f;
        f.storeSetting("ShowPrev", showPreview);
        // The destination is stored and created before the start, so that the row answering
        // "cmdYes" has a folder to write to.
        f.storeSetting("Dest", f.path("out"));
        QDir().mkpath(f.path("out"));
        startWithPictures(f);
        // Opening a.bmp first is what turns the double click from a preview into an offer to
        // convert.
        if (openFirst) {
            f.clickPicture("a.bmp");
            f.click("cmdOpen");
        }
        bool offered = false;
        // Registered before the double click, which does not return while the dialog is up.
        // Another modal dialog in its place would leave "offered" false and fail the test.
        if (!answer.isEmpty()) {
            whenModalShows([&](QDialog* dialog) {
                offered = dialog == &f.window().convertWindow();
                clickIn(dialog, answer);
            });
        }
        f.doubleClickPicture("a.bmp");
        QCOMPARE(offered, !answer.isEmpty());
        // After "cmdNo" the name is the one left from opening; after "cmdYes" it was cleared by
        // the run and set again by the new preview. With preview off it stays empty.
        QCOMPARE(f.s().PictureFile, pictureAfter);
        QCOMPARE(QDir(f.path("out")).entryList(QDir::Files), converted);
        QVERIFY(f.host.recorder.messages.isEmpty());
        QCOMPARE(f.host.recorder.busyDepth, 0);
    }

    // Every keystroke runs the check and re-points the list; only the boxes change.
    void typingFolders()
    {
        MainWindowFixture f;
        const QString source = startWithPictures(f);
        const QString other = f.folderWith("other", {"x.bmp"});
        f.clickPicture("a.bmp");
        // Character by character the text differs from the source until the last one completes it,
        // so the check runs many times but may warn only once.
        f.box("lstDest")->clearEditText();
        QTest::keyClicks(f.box("lstDest"), source);
        QCOMPARE(f.messageTexts(),
                 QStringList{"The source and destination directories must be different."});
        // The warning does not undo the text: the box keeps what was typed, although it equals the
        // source.
        QCOMPARE(f.box("lstDest")->currentText(), source);

        // The source now moves away from the destination. None of the intermediate texts equals
        // the destination, so the number of messages has to stay at one.
        f.box("lstSource")->clearEditText();
        QTest::keyClicks(f.box("lstSource"), other);
        QCOMPARE(f.listedPictures(), QStringList{"x.bmp"});
        QTest::keyClicks(f.box("lstSource"), "-not-yet"); // no such folder: the list stays
        QCOMPARE(f.listedPictures(), QStringList{"x.bmp"});
        QCOMPARE(f.messageTexts().size(), 1);
        // Typing re-points the list but does not store the folder: the state keeps the old source
        // and its selection, although the list shows x.bmp.
        QCOMPARE(f.s().SourceDir, source);
        QCOMPARE(f.s().SelectedFiles, QStringList{"a.bmp"});
        QVERIFY(f.find("cmdConvert")->isEnabled()); // until the next click in the list
    }

    // Completing the text from a box's entries would run the check on folders never typed.
    void typedFoldersAreNotCompleted()
    {
        MainWindowFixture f;
        const QString folder = f.folderWith("pictures", {"a.bmp"});
        f.storeSetting("Source", folder);
        f.storeSetting("Dest", folder);
        // The first of the two warnings expected below comes from loading the equal folders. The
        // second may come only when the whole path has been typed again.
        f.start(); // both boxes hold the folder: one warning
        QApplication::setActiveWindow(&f.window());
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        // The box has the real keyboard focus here, so that a completer, if there were one, would
        // act. It would fill in the full path after the first letters and raise the warning too
        // early and too often.
        f.box("lstSource")->setFocus();
        f.box("lstSource")->clearEditText();
        QTest::keyClicks(f.box("lstSource"), folder);
        QCOMPARE(f.box("lstSource")->currentText(), folder);
        QCOMPARE(f.messageTexts(),
                 QStringList(2, "The source and destination directories must be different."));
    }

    // Said once while the list stays on the folder, again after another folder was listed.
    void unreadableSourceFolderIsReportedOnce()
    {
        MainWindowFixture f;
        const QString source = startWithPictures(f);
        const QString locked = f.folderWith("locked", {"x.bmp"});
        // With no permissions left the folder still exists but cannot be listed, which sets it
        // apart from a folder that is missing. An account that may override permissions, such as
        // root, would list it all the same.
        QVERIFY(QFile::setPermissions(locked, {}));
        const WithoutAccessOverride asAUser;
        const QString said = "The folder " + locked +
                             " cannot be read, so its pictures cannot "
                             "be listed.";
        // A separator at the end names the same folder, and a sub-folder that cannot be found
        // leaves the list where it is. Neither counts as a change of folder, so the three texts
        // give one message.
        f.box("lstSource")->setEditText(locked);
        f.box("lstSource")->setEditText(locked + "/");
        f.box("lstSource")->setEditText(locked + "/sub"); // no such folder: the list stays
        QVERIFY(f.listedPictures().isEmpty());
        QCOMPARE(f.messageTexts(), QStringList{said});
        // Listing a readable folder ends the silence; going back to the locked one is then a new
        // visit and is reported again, which makes two.
        f.box("lstSource")->setEditText(source);
        QCOMPARE(f.listedPictures().size(), 3);
        f.box("lstSource")->setEditText(locked);
        QCOMPARE(f.messageTexts(), QStringList(2, said));
        // The rights are given back so that the fixture's temporary folder, removed when the test
        // ends, can be emptied.
        QVERIFY(
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void browseFolder_data()
    {
        // The same steps run for three buttons; the box name also decides which folder of the
        // state is compared.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("caption");
        QTest::newRow("source") << "cmdSourceBrowse"
                                << "lstSource"
                                << "Browse for Source Directory";
        QTest::newRow("destination") << "cmdDestBrowse"
                                     << "lstDest"
                                     << "Browse for Destination Directory";
        QTest::newRow("palettes") << "cmdBrowsePal"
                                  << "lstPalette"
                                  << "Browse for Palette Directory";
    }
    // The dialog opens at the box's text and OK hands that folder back: a new entry once,
    // chosen again after that; Cancel changes nothing.
    void browseFolder()
    {
        QFETCH(QString, button);
        QFETCH(QString, boxName);
        QFETCH(QString, caption);
        MainWindowFixture f;
        startWithPictures(f);
        const QString chosen = f.folderWith("chosen", {"z.bmp"});
        // Reads the state at each call. A copy taken once would miss the change made by the
        // dialog.
        const auto variable = [&]() -> QString {
            return boxName == "lstSource" ? f.s().SourceDir
                   : boxName == "lstDest" ? f.s().DestDir
                                          : f.s().PaletteDir;
        };
        QComboBox* box = f.box(boxName);
        // Changes only the text and adds no entry, so the list still has its single item when the
        // dialog opens.
        box->setEditText(chosen);
        QString title;
        // The first OK appends the folder as entry 1; the second finds it there and must not add
        // it again, so the count is 2 after both rounds.
        for (const char* answer : {"OKButton", "OKButton"}) {
            whenModalShows([&](QDialog* dialog) {
                title = dialog->windowTitle();
                clickIn(dialog, answer);
            });
            f.click(button);
            QCOMPARE(title, caption);
            QCOMPARE(box->count(), 2);
            QCOMPARE(box->itemText(1), chosen);
            QCOMPARE(variable(), chosen);
        }
        // The value is read after going back to the first entry, so the comparison below covers
        // only what Cancel does, whatever the change of entry itself did.
        box->setCurrentIndex(0);
        const QString before = variable();
        whenModalShows([](QDialog* dialog) { clickIn(dialog, "CancelButton"); });
        f.click(button);
        QCOMPARE(variable(), before);
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentText(), box->itemText(0));
    }

    void browsingTheDestinationToTheSourceWarnsAndSetsIt()
    {
        MainWindowFixture f;
        const QString source = startWithPictures(f);
        f.box("lstDest")->setEditText(f.path("")); // the folder above the source
        whenModalShows([](QDialog* dialog) {
            // The folder is found by the end of its name, from the first row on and with at most
            // one hit, because the entries need not consist of the bare name.
            auto* folders = dialog->findChild<QListView*>("Dir1");
            const QModelIndexList found = folders->model()->match(
                folders->model()->index(0, 0), Qt::DisplayRole, "pictures", 1, Qt::MatchEndsWith);
            QVERIFY(!found.isEmpty());
            // Making the row current does not enter the folder; Return does. OK without it would
            // hand back the folder above.
            folders->setCurrentIndex(found.first());
            QTest::keyClick(folders, Qt::Key_Return); // opens the folder
            clickIn(dialog, "OKButton");
        });
        f.click("cmdDestBrowse");
        // The destination is set in spite of the warning: equal folders are reported and not
        // refused. The whole way through the dialog may raise only one message.
        QCOMPARE(f.s().DestDir, source);
        QCOMPARE(f.host.recorder.messages.size(), 1);
    }

    // The palette folder and default palette boxes take a typed path that is there by
    // Enter, by leaving the box and by choosing it from the list; any other path goes back
    // to the one in use, with a word, so that what the box shows is what is used.
    void typedPaletteBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how"); // "enter", "leave" or "choose"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: taken
        // The place marker is filled with the full path when the messages are compared, so the
        // rows need only the name relative to the fixture's folder.
        const QString noFolder = "The palette directory %1 does not exist.";
        const QString noFile = "The palette file %1 does not exist.";
        QTest::newRow("folder by Enter") << "lstPalette"
                                         << "enter"
                                         << "pals"
                                         << "";
        QTest::newRow("folder by leaving") << "lstPalette"
                                           << "leave"
                                           << "pals"
                                           << "";
        QTest::newRow("folder from the list") << "lstPalette"
                                              << "choose"
                                              << "pals"
                                              << "";
        QTest::newRow("missing folder by Enter") << "lstPalette"
                                                 << "enter"
                                                 << "none" << noFolder;
        QTest::newRow("missing folder by leaving") << "lstPalette"
                                                   << "leave"
                                                   << "none" << noFolder;
        QTest::newRow("missing folder from the list") << "lstPalette"
                                                      << "choose"
                                                      << "none" << noFolder;
        // The path exists but is of the wrong kind. Existence alone is not enough for the folder
        // box, and the row "a folder for the palette" asks the same of the file box.
        QTest::newRow("a file for the folder") << "lstPalette"
                                               << "enter"
                                               << "pals/other.pal" << noFolder;
        QTest::newRow("palette by Enter") << "lstDefault"
                                          << "enter"
                                          << "pals/other.pal"
                                          << "";
        QTest::newRow("palette by leaving") << "lstDefault"
                                            << "leave"
                                            << "pals/other.pal"
                                            << "";
        QTest::newRow("palette from the list") << "lstDefault"
                                               << "choose"
                                               << "pals/other.pal"
                                               << "";
        QTest::newRow("missing palette") << "lstDefault"
                                         << "leave"
                                         << "pals/none.pal" << noFile;
        QTest::newRow("a folder for the palette") << "lstDefault"
                                                  << "enter"
                                                  << "pals" << noFile;
    }
    void typedPaletteBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MainWindowFixture f;
        startWithPictures(f);
        QDir().mkpath(f.path("pals"));
        writeFile(f.path("pals/other.pal"), otherPalette());
        // A reference into the state, so it shows the value after the action too; inUse is a copy
        // made before it and keeps the old one for comparison.
        QString& used = box == "lstPalette" ? f.s().PaletteDir : f.s().DefaultPalette;
        const QString inUse = used;
        const QString path = f.path(typed);
        QComboBox* combo = f.box(box);
        // Return and Tab reach the box only with the window active and the box focused. Tab also
        // needs the focus to be there first, as it is the leaving that is tested.
        QApplication::setActiveWindow(&f.window());
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        combo->setFocus();

        if (how == "choose") {
            // The box starts with one entry, so the new one comes right after it and a single Down
            // in the closed box chooses it.
            combo->addItem(path);
            QTest::keyClick(combo, Qt::Key_Down);
        } else {
            // Unlike the source and destination boxes, these are not checked at each key: a
            // half-typed path would otherwise raise messages of its own, and the comparisons below
            // allow none or exactly one.
            combo->clearEditText();
            QTest::keyClicks(combo, path);
            QTest::keyClick(combo, how == "enter" ? Qt::Key_Return : Qt::Key_Tab);
        }

        if (message.isEmpty()) {
            QVERIFY(f.messageTexts().isEmpty());
            QCOMPARE(used, path);
            QCOMPARE(combo->currentText(), path);
            // A path that is taken is also found among the entries, so it can be chosen again
            // later.
            QVERIFY(combo->findText(path) >= 0);
        } else {
            QCOMPARE(f.messageTexts(), QStringList{message.arg(path)});
            QCOMPARE(used, inUse);
            // Compared with the old value and not with the typed one: after a refusal the box
            // returns to what is really in use.
            QCOMPARE(combo->currentText(), inUse);
        }
    }

    // The new default takes effect later; the palette in use stays.
    void browseDefaultPalette()
    {
        MainWindowFixture f;
        startWithPictures(f);
        QDir().mkpath(f.path("pals"));
        writeFile(f.path("pals/other.pal"), otherPalette());
        // Naming a file in "pals" before the click makes the dialog open where other.pal can be
        // found in its file list.
        f.box("lstDefault")->setEditText(f.path("pals/other.pal"));
        const QString inUse = f.s().PalettePath;
        QString title;
        whenModalShows([&](QDialog* dialog) {
            title = dialog->windowTitle();
            auto* files = dialog->findChild<QListView*>("File1");
            const QModelIndexList found =
                files->model()->match(files->model()->index(0, 0), Qt::DisplayRole, "other.pal");
            QVERIFY(!found.isEmpty());
            // A real click at the middle of the entry selects the file in the dialog, so that
            // cmdOK has a file to hand back.
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                              files->visualRect(found.first()).center());
            clickIn(dialog, "cmdOK");
        });
        f.click("cmdBrowseDefault");
        QCOMPARE(title, QString("Browse for Palette File"));
        QCOMPARE(f.s().DefaultPalette, f.path("pals/other.pal"));
        QCOMPARE(f.box("lstDefault")->count(), 2);
        // DefaultPalette has changed, but PalettePath has not: choosing a default loads nothing.
        QCOMPARE(f.s().PalettePath, inUse);
        QCOMPARE(f.s().BrowsePattern, QString("*.pal"));

        // Cancel is tried with the box back on its first entry. The default stays other.pal and no
        // entry is added, so neither the move made by the program nor the cancelled dialog changes
        // the setting.
        whenModalShows([](QDialog* dialog) { clickIn(dialog, "cmdCancel"); });
        f.box("lstDefault")->setCurrentIndex(0);
        f.click("cmdBrowseDefault");
        QCOMPARE(f.s().DefaultPalette, f.path("pals/other.pal"));
        QCOMPARE(f.box("lstDefault")->count(), 2);
    }
};

QTEST_MAIN(MainWindowSelectionTest)
#include "main_window_selection_test.moc"
