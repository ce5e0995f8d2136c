// The main window given damaged pictures and palettes, odd names and links: one message
// for a file that cannot be used, the picture shown and the commands as they were, and
// every name opened as it stands.

#include "main_window_fixture.h"
#include "preview/frmPreviewToolbar.h"

#include <QFile>

#include <sys/stat.h>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Feeds unusable or oddly named files to a started main window through its own list and buttons,
// then compares settings, messages and preview with what they should be. The picture test first
// opens a good file, so that there is a state to preserve; the palette test puts something
// unusable where the picture's palette is looked for; the name test expects success. Files
// starting with "BM" are recognised as Windows bitmaps, for which the window asks a question
// before it reads on, and this function tells the picture test when to expect that extra message.
bool isWindowsBitmapRow(const QByteArray& file)
{
    return file.startsWith("BM");
}

} // namespace

class MainWindowBadInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aBadPictureLeavesThePictureShown_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray whole = MainWindowFixture::picture();
        const QString cut = "This file is not a valid bitmap file: it ends before all of its "
                            "picture data.";
        // Too short to be recognised at all, so the message gives no reason; the longer cuts below
        // are reported as ending early.
        QTest::newRow("zero-length") << QByteArray() << "This file is not a valid bitmap file.";
        QTest::newRow("one byte") << whole.first(1) << "This file is not a valid bitmap file.";
        // The fixture's picture has a 44-byte header and 8 bytes of pixels: 43 stops one byte
        // short of the full header, and 50 leaves six of the pixel bytes.
        QTest::newRow("header cut") << whole.first(43) << cut;
        QTest::newRow("pixels cut") << whole.first(50) << cut;
        QTest::newRow("palette index cut") << whole.chopped(1) << cut;
        // The product, 1,073,676,289, still fits a signed 32-bit int, so the declared size is a
        // valid number that the few bytes present cannot satisfy.
        QTest::newRow("32767 x 32767 in 68 bytes")
            << vantorFileDeclaring(32767, 32767, 32767 * 32767, {})
            << "This file is not a valid bitmap file: it ends before all of its picture data.";
        QTest::newRow("Windows bitmap cut")
            << windowsBitmapFile({}, QByteArray(8, '\1')).chopped(1) << cut;
    }
    void aBadPictureLeavesThePictureShown()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        MainWindowFixture f;
        const QString source = f.folderWith("pictures", {"good.bmp"});
        writeFile(source + "/bad.bmp", file);
        f.storeSetting("Source", source);
        f.start();
        f.clickPicture("good.bmp");
        f.click("cmdOpen");
        const QImage shown = f.window().previewWindow().previewImage();
        // Two null images would compare equal, so the later check means something only if a
        // picture is really shown now.
        QVERIFY(!shown.isNull());
        // A copy of the settings, to compare with the live ones after the failed open.
        const State before = f.s();

        f.clickPicture("bad.bmp");
        f.click("cmdOpen");
        // For a Windows bitmap the question comes first and the error second, which also shows
        // that the question was answered with yes.
        QStringList expected{message};
        if (isWindowsBitmapRow(file))
            expected.prepend("This file is a standard bitmap file.\r\nAre you sure you want to "
                             "open it.");
        QCOMPARE(f.messageTexts(), expected);
        QCOMPARE(f.s().BitmapHeader, before.BitmapHeader);
        QCOMPARE(f.s().PictureFile, QString("good.bmp"));
        QCOMPARE(f.window().previewWindow().previewImage(), shown);
        QVERIFY(f.find<QPushButton>("cmdOpen")->isEnabled());
        // The failing path must end the busy state as often as it began it, or the wait pointer
        // would stay.
        QCOMPARE(f.host.recorder.busyDepth, 0);
    }

    // The palette of the picture's index cannot be used: a short file is said to be so, and
    // the picture keeps the colours it had; what is not a file is no match, and the default
    // palette is taken.
    void aBadPaletteKeepsTheColours_data()
    {
        // A number is the count of bytes to write; a word names something that is not a regular
        // file.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString shortText = "The palette file %1 is not valid: it holds fewer than 1048 "
                                  "bytes.";
        QTest::newRow("zero-length") << "0" << shortText;
        QTest::newRow("one byte") << "1" << shortText;
        // One byte below the 1048 that a palette file needs, so this row pins the limit exactly.
        QTest::newRow("one byte short") << "1047" << shortText;
        // A null message means that none is expected, and that the default palette should be taken
        // instead.
        QTest::newRow("a folder") << "folder" << QString();
        QTest::newRow("a named pipe") << "pipe" << QString();
        QTest::newRow("a link to itself") << "loop" << QString();
    }
    void aBadPaletteKeepsTheColours()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        MainWindowFixture f;
        const QString source = f.folderWith("pictures", {"a.bmp"});
        const QString palette = f.dataFolder() + "/7.pal";
        // Opening a pipe for reading normally waits for a writer, and there is none, so the window
        // must see that it is no regular file before opening it. The link to itself can never be
        // resolved to a file.
        if (kind == "folder")
            QVERIFY(QDir().mkpath(palette));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(palette).constData(), 0600), 0);
        else if (kind == "loop")
            QVERIFY(QFile::link(palette, palette));
        else
            writeFile(palette, paletteFileBytes().first(kind.toInt()));
        f.storeSetting("Source", source);
        f.start();
        // Taken after the start, when the table already holds the default palette's colours.
        const Palette before = f.s().PaletteTable;

        f.clickPicture("a.bmp");
        f.click("cmdOpen");
        QCOMPARE(f.messageTexts(),
                 message.isNull() ? QStringList() : QStringList{message.arg(palette)});
        // A short file is still named as the current palette although its colours were not taken;
        // for the others the path is that of base.pal. The table is the same in both cases.
        QCOMPARE(f.s().PalettePath, message.isNull() ? f.dataFolder() + "/base.pal" : palette);
        QCOMPARE(f.s().PaletteTable, before);
        QCOMPARE(f.s().PictureFile, QString("a.bmp"));
        const QImage shown = f.window().previewWindow().previewImage();
        QCOMPARE(shown.pixel(1, 0), gradientColour(1)); // base.pal's colours
    }

    void oddNamesAndLinksOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << "a  picture .bmp";
        QTest::newRow("quotes") << "it's \"quoted\".bmp";
        QTest::newRow("leading dash") << "-o.bmp";
        QTest::newRow("non-ASCII letters") << "Ærøskøbing ünd 東京.bmp";
        QTest::newRow("a link") << "link.bmp";
    }
    void oddNamesAndLinksOpen()
    {
        QFETCH(QString, name);
        MainWindowFixture f;
        // The odd name goes into the folder's name as well, so both parts of the path are tested.
        const QString source = f.folderWith("pictures " + name, {});
        // The source folder holds only the link; the picture lies in another folder under another
        // name.
        if (name == "link.bmp")
            QVERIFY(QFile::link(f.folderWith("elsewhere", {"real.bmp"}) + "/real.bmp",
                                source + "/" + name));
        else
            writeFile(source + "/" + name, MainWindowFixture::picture());
        f.storeSetting("Source", source);
        f.start();
        QCOMPARE(f.listedPictures(), QStringList{name});

        f.clickPicture(name);
        f.click("cmdOpen");
        QCOMPARE(f.messageTexts(), QStringList());
        // For the link these must be link.bmp and the source folder, not real.bmp and the folder
        // it points to.
        QCOMPARE(f.s().PictureFile, name);
        QCOMPARE(f.s().PictureFolder, source);
        // The fixture's picture is 4 x 2, so this shows that the contents were read, through the
        // link too.
        QCOMPARE(f.window().previewWindow().previewImage().size(), QSize(4, 2));
    }
};

QTEST_MAIN(MainWindowBadInputTest)
#include "main_window_bad_input_test.moc"
