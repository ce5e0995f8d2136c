// The gallery as the main window opens it: its menu item, the pictures of the list's
// folder, the filter, and a picture or a selection handed back to the list.

#include "conversion/frmConvert.h"
#include "engine/palette_file.h"
#include "gallery/frmGallery.h"
#include "main_window_fixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QSet>

#include <algorithm>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Looks the gallery up among the window's children at the moment of the call, so the result is
// null before the menu item has opened one and again once a closed gallery is gone. Fetch it anew
// after closing or reopening.
frmGallery* galleryOf(MainWindowFixture& f)
{
    return f.window().findChild<frmGallery*>();
}

QListView* sheetOf(frmGallery* gallery)
{
    return childOf<QListView>(gallery, "lstThumbnails");
}

// Reads the rows through the model set on the view, so a filter typed in the gallery shows here:
// names come in display order, and a row number is a position among the names still shown.
QStringList shownNames(frmGallery* gallery)
{
    QStringList names;
    const QAbstractItemModel* model = sheetOf(gallery)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

// Centre of the named thumbnail in viewport coordinates, which is why the mouse helpers below send
// their events to the viewport and not to the list itself. An absent name ends the whole run,
// since no sensible point could be returned.
QPoint thumbnailPoint(frmGallery* gallery, const QString& name)
{
    const int row = int(shownNames(gallery).indexOf(name));
    if (row < 0)
        qFatal("no thumbnail %s", qPrintable(name));
    QListView* sheet = sheetOf(gallery);
    return sheet->visualRect(sheet->model()->index(row, 0)).center();
}

void clickThumbnail(frmGallery* gallery, const QString& name, Qt::KeyboardModifiers keys = {})
{
    QTest::mouseClick(sheetOf(gallery)->viewport(), Qt::LeftButton, keys,
                      thumbnailPoint(gallery, name));
}

// As the window system delivers one: press, release, the double click, release.
void doubleClickThumbnail(frmGallery* gallery, const QString& name)
{
    QWidget* viewport = sheetOf(gallery)->viewport();
    const QPoint point = thumbnailPoint(gallery, name);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
}

// The letters marked with "&" in these captions, each once.
void compareAccessKeysUnique(const QStringList& captions)
{
    // The mnemonic of "&Open" is Alt+O, so the set holds key combinations and not captions; a
    // caption without "&" gives an empty sequence. A failed check returns from this helper only:
    // the calling test goes on, already marked as failed.
    QSet<QKeySequence> seen;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        QVERIFY2(!key.isEmpty(), qPrintable(caption + " has no access key"));
        QVERIFY2(!seen.contains(key), qPrintable(caption + " repeats an access key"));
        seen.insert(key);
    }
}

} // namespace

// Each test makes its own fixture and opens the gallery through startWithGallery, then acts on the
// gallery and reads the outcome from the list and the shared state of the main window.
class MainWindowGalleryTest : public QObject {
    Q_OBJECT

    // A started window on a folder of three pictures, previewing on a click, its gallery open.
    static frmGallery* startWithGallery(MainWindowFixture& f,
                                        const QStringList& pictures = {"a.bmp", "b.bmp", "c.bmp"})
    {
        // Settings have to be stored before start(), which loads the window. A test that wants
        // another value afterwards changes the state or clicks a control.
        f.storeSetting("Source", f.folderWith("pictures", pictures));
        f.storeSetting("ShowPrev", "True");
        f.storeSetting("AutoPrev", "True");
        f.start();
        f.action("mnuGallery")->trigger();
        frmGallery* gallery = galleryOf(f);
        // A missing gallery is returned as null for the caller to check, while one that exists but
        // does not appear ends the run, as later clicks would have nothing to land on.
        if (gallery && !QTest::qWaitForWindowExposed(gallery))
            qFatal("the gallery is not shown");
        return gallery;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Ctrl+G opens one gallery of the list's pictures, each found by its file name.
    void menuOpensTheGalleryOfTheList()
    {
        MainWindowFixture f;
        frmGallery* gallery = startWithGallery(f);
        QVERIFY(gallery);
        QCOMPARE(gallery->windowTitle(), "Gallery - " + f.path("pictures"));
        QCOMPARE(shownNames(gallery), f.listedPictures());
        QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(sheetOf(gallery));
        QVERIFY(sheet);
        QStringList accessibleNames;
        for (int i = 0; i < sheet->childCount(); ++i)
            accessibleNames.append(sheet->child(i)->text(QAccessible::Name));
        QCOMPARE(accessibleNames, f.listedPictures());

        // Closing destroys the gallery only once the event loop has run, hence the wait. After it
        // the shortcut has to build a new gallery and cannot merely raise the old one.
        gallery->close();
        QTRY_VERIFY(!galleryOf(f));
        // Shortcuts are delivered to the active window, so the main window must be active before
        // Ctrl+G is sent.
        QApplication::setActiveWindow(&f.window());
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        QTest::keyClick(&f.window(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(galleryOf(f) && galleryOf(f)->isVisible());
        // Triggered while a gallery is already open: the count of one below shows that the open
        // gallery is used again.
        f.action("mnuGallery")->trigger();
        QCOMPARE(f.window().findChildren<frmGallery*>().size(), 1);
    }

    void accessKeysDoNotClash()
    {
        MainWindowFixture f;
        frmGallery* gallery = startWithGallery(f);
        // Separators carry no caption and would fail the check for an access key, so they are left
        // out.
        QStringList fileMenu;
        for (const QAction* item : f.find<QMenu>("mnuFile")->actions())
            if (!item->isSeparator())
                fileMenu.append(item->text());
        // The menu and the gallery are compared apart, as their keys are never offered together;
        // the same letter may occur once in each.
        compareAccessKeysUnique(fileMenu);
        compareAccessKeysUnique({childOf<QLabel>(gallery, "lblFilter")->text(),
                                 childOf<QLabel>(gallery, "lblSize")->text(),
                                 childOf<QPushButton>(gallery, "cmdConvert")->text()});
    }

    // The list selects that picture and runs its click path, so Auto Preview previews it.
    void chosenPictureIsChosenInTheList_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }
    void chosenPictureIsChosenInTheList()
    {
        QFETCH(bool, byEnter);
        MainWindowFixture f;
        frmGallery* gallery = startWithGallery(f);
        if (byEnter) {
            // A single click only makes b.bmp the current thumbnail; Return then acts on the
            // current one, so without the click there would be nothing definite to choose.
            clickThumbnail(gallery, "b.bmp");
            QTest::keyClick(sheetOf(gallery), Qt::Key_Return);
        } else {
            doubleClickThumbnail(gallery, "b.bmp");
        }
        // Selection, current item and open picture are three separate things. PictureFile is set
        // only by a preview, so the third check proves that the list's click path ran and that it
        // did more than mark a row.
        QCOMPARE(f.s().SelectedFiles, QStringList{"b.bmp"});
        QCOMPARE(f.fileList()->currentIndex().data().toString(), QString("b.bmp"));
        QCOMPARE(f.s().PictureFile, QString("b.bmp"));
        QVERIFY(f.find("cmdConvert")->isEnabled());
    }

    // Letter case aside; the picture chosen among those left is the one handed over.
    void filterNarrowsBeforeChoosing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing") << "" << QStringList{"apple.bmp", "Banana.bmp", "cherry.bmp"};
        // Upper case typed against a lower-case "an" inside Banana.bmp covers both the letter case
        // and a match away from the start of the name.
        QTest::newRow("within a name") << "AN" << QStringList{"Banana.bmp"};
        QTest::newRow("two names") << "e" << QStringList{"apple.bmp", "cherry.bmp"};
        QTest::newRow("none") << "zz" << QStringList{};
    }
    void filterNarrowsBeforeChoosing()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        MainWindowFixture f;
        frmGallery* gallery = startWithGallery(f, {"apple.bmp", "Banana.bmp", "cherry.bmp"});
        // The names are compared straight after the last key, so the filter has to act on each
        // keystroke without a delay.
        QTest::keyClicks(childOf<QLineEdit>(gallery, "txtFilter"), typed);
        QCOMPARE(shownNames(gallery), shown);
        if (shown.isEmpty())
            return;
        // After "AN" Banana.bmp is row 0 of the gallery but row 1 of the list. Handing over the
        // row number in place of the name would select apple.bmp.
        doubleClickThumbnail(gallery, shown.last());
        QCOMPARE(f.s().SelectedFiles, QStringList{shown.last()});
    }

    // Convert hands the selection to the list and runs the conversion dialog on it.
    void convertRunsTheConversionOfTheSelection_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("one") << QStringList{"b.bmp"};
        QTest::newRow("two, in the list's order") << QStringList{"c.bmp", "a.bmp"};
    }
    void convertRunsTheConversionOfTheSelection()
    {
        QFETCH(QStringList, selected);
        MainWindowFixture f;
        frmGallery* gallery = startWithGallery(f);
        // Changed in the state because startWithGallery has already stored and loaded Auto Preview
        // as on.
        f.s().AutoPrev = false;
        QVERIFY(!childOf<QPushButton>(gallery, "cmdConvert")->isEnabled());
        // Ctrl on each click adds to the selection; plain clicks would leave only the last picture
        // selected.
        for (const QString& name : selected)
            clickThumbnail(gallery, name, Qt::ControlModifier);
        QStringList converted;
        // Set up before the click on Convert, because the modal dialog holds that click until it
        // is closed. The selection is copied while the dialog is up, and only if it is the
        // conversion window; cmdNo then ends it without converting.
        whenModalShows([&](QDialog* dialog) {
            if (dialog == &f.window().convertWindow())
                converted = f.s().SelectedFiles;
            clickIn(dialog, "cmdNo");
        });
        clickIn(gallery, "cmdConvert");
        // Sorting turns the click order c.bmp, a.bmp into a.bmp, c.bmp, the order in which the
        // list reports its selection.
        selected.sort();
        QCOMPARE(converted, selected);
        QCOMPARE(f.fileList()->selectionModel()->selectedRows().size(), selected.size());
    }

    // The thumbnails take the colours a preview would take now.
    void galleryFollowsThePaletteSettings_data()
    {
        QTest::addColumn<bool>("autoPaletteBefore");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("otherColoursAfter");
        // The fixture's pictures have palette index 7 and 7.pal holds the other colours. With the
        // automatic choice on, the thumbnails use that file; with it off, they use the table in
        // the state.
        QTest::newRow("Auto Palette Selection switched off") << true << "chkAutoPal" << false;
        QTest::newRow("Auto Palette Selection switched on") << false << "chkAutoPal" << true;
        QTest::newRow("a palette loaded meanwhile, seen on coming back")
            << false << "PaletteTable" << true;
    }
    void galleryFollowsThePaletteSettings()
    {
        QFETCH(bool, autoPaletteBefore);
        QFETCH(QString, change);
        QFETCH(bool, otherColoursAfter);
        MainWindowFixture f;
        Palette other = gradientPalette();
        // Entry 1 now holds what entry 254 held, which lets a single entry tell the two palettes
        // apart at the end.
        std::reverse(other.begin(), other.end());
        writeFile(f.dataFolder() + "/7.pal", encodePaletteFile(QByteArray(24, 'H'), other));
        f.storeSetting("AutoPal", autoPaletteBefore ? "True" : "False");
        frmGallery* gallery = startWithGallery(f);
        // Reads the table of the first thumbnail afresh on each call, so it serves for the colours
        // before and after the change.
        const auto colours = [&] {
            return gallery->model().index(0).data(Qt::DecorationRole).value<QImage>().colorTable();
        };
        QTRY_VERIFY(gallery->model().allMade());
        const QList<QRgb> before = colours();
        // Writing to the state announces nothing to the gallery. It takes up the new table when it
        // becomes the active window, so the main window is activated first to make its return a
        // real change.
        if (change == "PaletteTable") {
            f.s().PaletteTable = other;
            QApplication::setActiveWindow(&f.window());
            QApplication::setActiveWindow(gallery);
        } else {
            f.check(change)->click();
        }
        QTRY_VERIFY(gallery->model().allMade());
        QVERIFY(colours() != before);
        QCOMPARE(colours()[1], otherColoursAfter ? qRgb(other[1].Red, other[1].Green, other[1].Blue)
                                                 : qRgb(1, 254, 0));
    }

    void galleryFollowsTheSourceFolder()
    {
        MainWindowFixture f;
        frmGallery* gallery = startWithGallery(f);
        const QString other = f.folderWith("other", {"x.bmp", "y.bmp"});
        // Setting the text counts as typing the folder; title and names are compared at once, so
        // the open gallery has to follow within the same call.
        f.box("lstSource")->setEditText(other);
        QCOMPARE(gallery->windowTitle(), "Gallery - " + other);
        QCOMPARE(shownNames(gallery), (QStringList{"x.bmp", "y.bmp"}));
    }
};

QTEST_MAIN(MainWindowGalleryTest)
#include "main_window_gallery_test.moc"
