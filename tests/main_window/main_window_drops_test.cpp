// Files dropped on the picture list and on the palette window: what each target takes,
// what it refuses from the moment the drag enters, and that a refused drop changes nothing.

#include "main_window_fixture.h"
#include "palette_tools/frmPalToolbar.h"
#include "support/file_drops.h"

using namespace brantel;
using namespace brantel::testing;

namespace {

// 24 header bytes, then entry i = (red 255 - i, green 0, blue i), flags 0.
QByteArray reversedPalette()
{
    QByteArray bytes(24, 'R');
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i)).append(char(0)).append(char(255 - i)).append(char(0));
    return bytes;
}

} // namespace

class MainWindowDropsTest : public QObject {
    Q_OBJECT

    // Started on "pictures" (a.bmp, b.bmp); "other" holds c.bmp, d.bmp, e.bmp, a hidden
    // picture, a text file and a sub-folder.
    static void startWithTwoFolders(MainWindowFixture& f)
    {
        f.storeSetting("Source", f.folderWith("pictures", {"a.bmp", "b.bmp"}));
        f.storeSetting("Dest", f.path("out"));
        f.storeSetting("AutoPrev", "False");
        QDir().mkpath(f.path("out"));
        const QString other = f.folderWith("other", {"c.bmp", "d.bmp", "e.bmp", ".hidden.bmp"});
        writeFile(other + "/notes.txt", "text");
        QDir().mkpath(other + "/sub");
        f.start();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Paths are relative to the test's folder; "http..." stays a web address.
    void picturesAndFoldersDroppedOnTheList_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("source");       // the Source box afterwards
        QTest::addColumn<QStringList>("selected"); // SelectedFiles afterwards
        const QString here = "pictures";
        // The a.bmp clicked before the drop: a refused drop keeps it, and so does a folder,
        // as a typed folder leaves the selection to the next click.
        const QStringList before{"a.bmp"};
        QTest::newRow("pictures of another folder")
            << QStringList{"other/e.bmp", "other/c.bmp"} << true << "other"
            << QStringList{"c.bmp", "e.bmp"}; // in list order
        QTest::newRow("one picture of the folder shown")
            << QStringList{"pictures/b.bmp"} << true << here << QStringList{"b.bmp"};
        QTest::newRow("a folder") << QStringList{"other"} << true << "other" << before;
        QTest::newRow("a folder named with a separator at the end")
            << QStringList{"other/"} << true << "other" << before;
        QTest::newRow("a file the list leaves out")
            << QStringList{"other/c.bmp", "other/notes.txt"} << false << here << before;
        QTest::newRow("a hidden picture")
            << QStringList{"other/.hidden.bmp"} << false << here << before;
        QTest::newRow("pictures of two folders")
            << QStringList{"other/c.bmp", "pictures/a.bmp"} << false << here << before;
        QTest::newRow("a folder and a picture")
            << QStringList{"other/sub", "other/c.bmp"} << false << here << before;
        QTest::newRow("two folders") << QStringList{"other", "pictures"} << false << here << before;
        QTest::newRow("a missing picture")
            << QStringList{"other/gone.bmp"} << false << here << before;
        QTest::newRow("a web address")
            << QStringList{"http://example.org/c.bmp"} << false << here << before;
        QTest::newRow("nothing") << QStringList() << false << here << before;
    }
    void picturesAndFoldersDroppedOnTheList()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, taken);
        QFETCH(QString, source);
        QFETCH(QStringList, selected);
        MainWindowFixture f;
        startWithTwoFolders(f);
        f.clickPicture("a.bmp"); // a selection a refused drop must leave alone
        QStringList paths;
        for (const QString& item : dropped)
            paths << (item.startsWith("http") ? item : f.path(item));

        const DropAnswer answer = dropOn(f.fileList()->viewport(), paths);

        QCOMPARE(answer.enterAccepted, taken); // refused: the forbidden pointer
        QCOMPARE(answer.dropAccepted, taken);
        QCOMPARE(f.box("lstSource")->currentText(), f.path(source));
        const bool otherShown = source == "other";
        QCOMPARE(f.listedPictures(), otherShown ? QStringList({"c.bmp", "d.bmp", "e.bmp"})
                                                : QStringList({"a.bmp", "b.bmp"}));
        QCOMPARE(f.s().SelectedFiles, selected);
        QCOMPARE(int(f.s().SelectedCount), selected.size());
        // The commands follow the selection, as after clicks.
        QCOMPARE(f.find("cmdBatch")->isEnabled(), selected.size() > 1);
        QCOMPARE(f.find("cmdConvert")->isEnabled(), selected.size() == 1);
        QVERIFY(f.host.recorder.messages.isEmpty());
    }

    // Dropped pictures far down a long list come into view, in the folder shown and in
    // another.
    void droppedPicturesAreScrolledIntoView_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("the folder shown") << "many";
        QTest::newRow("another folder") << "more";
    }
    void droppedPicturesAreScrolledIntoView()
    {
        QFETCH(QString, folder);
        MainWindowFixture f;
        QStringList names;
        for (int i = 0; i < 300; ++i)
            names << QString("p%1.bmp").arg(i, 3, 10, QChar('0'));
        f.storeSetting("Source", f.folderWith("many", names));
        f.folderWith("more", names);
        f.start();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));

        dropOn(f.fileList()->viewport(),
               {f.path(folder + "/p290.bmp"), f.path(folder + "/p291.bmp")});

        QCOMPARE(f.s().SelectedFiles, QStringList({"p290.bmp", "p291.bmp"}));
        const QModelIndex first = f.fileList()->model()->index(290, 0);
        QVERIFY(f.fileList()->viewport()->rect().contains(f.fileList()->visualRect(first)));
    }

    // The rules of a typed folder hold for a dropped one: the destination warns.
    void aDroppedFolderEqualToTheDestinationIsWarnedOf()
    {
        MainWindowFixture f;
        startWithTwoFolders(f);
        f.box("lstDest")->setEditText(f.path("other"));
        QVERIFY(dropOn(f.fileList()->viewport(), {f.path("other")}).dropAccepted);
        QCOMPARE(f.messageTexts(),
                 QStringList{"The source and destination directories must be different."});
    }

    void aPaletteDroppedOnThePaletteWindowIsLoaded()
    {
        MainWindowFixture f;
        startWithTwoFolders(f);
        const QString path = f.path("other/Reversed.PAL");
        writeFile(path, reversedPalette());

        const DropAnswer answer = dropOn(&f.window().paletteWindow(), {path});

        QVERIFY(answer.enterAccepted && answer.dropAccepted);
        QCOMPARE(f.s().PalettePath, path);
        const PaletteEntry& first = f.s().PaletteTable[0];
        QCOMPARE((QList<int>{first.Red, first.Green, first.Blue}), (QList<int>{255, 0, 0}));
        QCOMPARE(f.s().PaletteHeader, QByteArray(24, 'R'));
        QCOMPARE(f.find<QLabel>("lblPalFile")->text(), path);
        QCOMPARE(f.window().paletteWindow().windowTitle(), QString("Palette (Reversed.PAL)"));
        QVERIFY(f.host.recorder.messages.isEmpty());
    }

    // The loader's own check and message; the palette in use stays.
    void aPaletteTheLoaderRefusesLeavesTheOneInUse()
    {
        MainWindowFixture f;
        startWithTwoFolders(f);
        const QString inUse = f.s().PalettePath;
        const Palette colours = f.s().PaletteTable;
        const QString path = f.path("other/short.pal");
        writeFile(path, QByteArray(100, 'x'));

        QVERIFY(dropOn(&f.window().paletteWindow(), {path}).dropAccepted);

        QCOMPARE(f.messageTexts(), QStringList{"The palette file " + path +
                                               " is not valid: it holds fewer than 1048 bytes."});
        QCOMPARE(f.s().PalettePath, inUse);
        QVERIFY(f.s().PaletteTable == colours);
        QCOMPARE(f.find<QLabel>("lblPalFile")->text(), inUse);
    }

    void thePaletteWindowRefusesAnythingElse_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::newRow("a picture") << QStringList{"other/c.bmp"};
        QTest::newRow("two palettes") << QStringList{"one.pal", "two.pal"};
        QTest::newRow("a folder named like a palette") << QStringList{"folder.pal"};
        QTest::newRow("a missing palette") << QStringList{"gone.pal"};
    }
    void thePaletteWindowRefusesAnythingElse()
    {
        QFETCH(QStringList, dropped);
        MainWindowFixture f;
        startWithTwoFolders(f);
        writeFile(f.path("one.pal"), reversedPalette());
        writeFile(f.path("two.pal"), reversedPalette());
        QDir().mkpath(f.path("folder.pal"));
        const QString inUse = f.s().PalettePath;
        QStringList paths;
        for (const QString& item : dropped)
            paths << f.path(item);

        const DropAnswer answer = dropOn(&f.window().paletteWindow(), paths);

        QVERIFY(!answer.enterAccepted && !answer.dropAccepted);
        QCOMPARE(f.s().PalettePath, inUse);
        QVERIFY(f.host.recorder.messages.isEmpty());
    }
};

QTEST_MAIN(MainWindowDropsTest)
#include "main_window_drops_test.moc"
