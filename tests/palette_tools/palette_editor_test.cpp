// The palette editor on small palettes built in the test: showing and selecting entries,
// the typed numbers, setting and inverting colours, loading and saving palette files
// through the save-as dialog, and what OK and Cancel leave as the current palette.

#include "editor_fixture.h"
#include "engine/bitmap_writer.h"
#include "engine/picture_reader.h"
#include "palette_tools/up_down.h"
#include "preview/show_preview.h"
#include "support/file_size_limit.h"

#include <QPushButton>
#include <QToolButton>

using namespace brantel;
using namespace brantel::testing;

// Plays the user of the palette editor and checks what it shows, what it writes to disk and what
// becomes the current palette. The tests each build an EditorFixture, so they start from the same
// gradient, read from current.pal, with pal/ as the folder of the file dialogs. A typed colour
// goes from the boxes into an entry with cmdNew and from the entries into a file with cmdSave;
// cmdOK then takes the named file, not the entries shown, into PalettePath and PaletteTable.
// Messages collect in f.host, where an empty list means that nothing was reported.
class PaletteEditorTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnEntry0()
    {
        EditorFixture f;
        QCOMPARE(f.editor->windowTitle(), QString(" View/Edit Palette"));
        // The order is index, red, green, blue; the gradient makes entry 0 the colour (0, 255, 0).
        QCOMPARE(f.boxes(), (QStringList{"0", "0", "255", "0"}));
        QCOMPARE(shown(f.label("lblOrginal")), QColor(0, 255, 0));
        QCOMPARE(shown(f.label("lblCurrent")), QColor(0, 255, 0));
        // Blue is an integer half, so entry 255 has 127 and not 128.
        QCOMPARE(shown(f.cell(255)), QColor(255, 0, 127));
        // All the cells bear the same object name, so f.cell(i) picks one by its place among the
        // children. That place has to equal the entry number, or the colour checks would look at
        // the wrong cell.
        QCOMPARE(f.editor->findChildren<QLabel*>("palette1").size(), 256);
    }

    // Typed one key at a time; leaving the box shows the number the text stood for.
    void selectsByClickAndByTypedIndex_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        // A null text marks the row that clicks the cell. The last row holds an empty text that is
        // not null, and so is typed.
        QTest::newRow("click") << QString() << 17;
        QTest::newRow("plain") << "17" << 17;
        QTest::newRow("hexadecimal") << "&HFF" << 255;
        // Octal 21 is 2 * 8 + 1 = 17.
        QTest::newRow("octal") << "&O21" << 17;
        QTest::newRow("blanks") << " 1 2" << 12;
        // Both halves are needed: rounding half up would also give 4 for 3.5, but would turn 2.5
        // into 3.
        QTest::newRow("half to even, up") << "3.5" << 4;
        QTest::newRow("half to even, down") << "2.5" << 2;
        // An index out of range is brought to the nearer end, neither refused nor wrapped round.
        QTest::newRow("above 255") << "300" << 255;
        QTest::newRow("negative") << "-4" << 0;
        QTest::newRow("trailing text") << "12abc" << 12;
        QTest::newRow("emptied") << "" << 0;
    }
    void selectsByClickAndByTypedIndex()
    {
        QFETCH(QString, typed);
        QFETCH(int, index);
        EditorFixture f;
        f.clickCell(40); // away from entry 0, which the emptied box must come back to
        // isNull() and not isEmpty(), since the emptied row must go through the typing branch.
        if (typed.isNull())
            f.clickCell(index);
        else
            f.type("txtIndex", typed);
        const QString i = QString::number(index);
        // The gradient lets the index alone predict the boxes: for 17 they read 17, 17, 238 and 8.
        // The index box also has to show the plain number, so "&HFF" turns into 255.
        QCOMPARE(f.boxes(),
                 (QStringList{i, i, QString::number(255 - index), QString::number(index / 2)}));
        QCOMPARE(shown(f.label("lblOrginal")), QColor(index, 255 - index, index / 2));
        QCOMPARE(shown(f.label("lblCurrent")), QColor(index, 255 - index, index / 2));
    }

    void onlyTheLeftButtonSelects()
    {
        EditorFixture f;
        f.clickCell(17, Qt::RightButton);
        f.clickCell(17, Qt::MiddleButton);
        // The editor opened on entry 0, so a 0 here means that neither click moved the selection.
        QCOMPARE(f.boxes()[0], QString("0"));
    }

    // 255 twips square on a pitch of 240, so that neighbours share a border line.
    void theGridStandsOnThe240TwipPitch()
    {
        EditorFixture f;
        // At 15 twips to the pixel the pitch of 240 is 16 pixels and a cell of 255 is 17, so the
        // lengths checked below are whole pixels.
        f.grid()->setTwipsPerPixel({15, 15});
        // There are 16 cells to a row: entry 17 is at column 1, row 1, and entry 255 at column 15,
        // row 15, which is 15 * 240 = 3600 twips each way.
        const QList<std::pair<int, QPoint>> topLeftTwips{
            {0, {0, 0}}, {1, {240, 0}}, {16, {0, 240}}, {17, {240, 240}}, {255, {3600, 3600}}};
        for (const auto& [index, topLeft] : topLeftTwips) {
            const QRect cell = f.cell(index)->geometry();
            QCOMPARE(cell.topLeft() * 15, topLeft);
            QCOMPARE(cell.size() * 15, QSize(255, 255));
        }
        // The last cell starts at 3600 and is 255 wide, which makes 3855.
        QCOMPARE(f.grid()->size() * 15, QSize(3855, 3855));
    }

    // Values typed outside 0..255 are held to it, in the box, the swatch and the entry.
    void setNewColourStoresTheBoxesIntoTheIndexedEntry()
    {
        EditorFixture f;
        // The index comes first because leaving its box fills the colour boxes from the entry;
        // colours typed earlier would be lost.
        f.type("txtIndex", "5");
        f.type("txtRed", "300");
        f.type("txtGreen", "0");
        f.type("txtBlue", "-20");
        QCOMPARE(f.boxes(), (QStringList{"5", "255", "0", "0"}));
        // The swatch follows the boxes at once, before cmdNew has stored anything.
        QCOMPARE(shown(f.label("lblCurrent")), QColor(255, 0, 0));
        f.click("cmdNew");
        QCOMPARE(shown(f.cell(5)), QColor(255, 0, 0));
        // The other swatch keeps the colour entry 5 had when it was selected: (5, 250, 2).
        QCOMPARE(shown(f.label("lblOrginal")), QColor(5, 250, 2));

        f.chooseFile("cmdSave", "red");
        const QByteArray saved = readFile(f.path("pal/red.pal"));
        // Entries follow the 24 header bytes, four bytes each, so entry 5 begins at 24 + 20 = 44.
        // They are stored blue, green, red, flags: pure red is 0, 0, 255, and the flags byte
        // outlives the change of colour.
        QCOMPARE(saved.mid(24 + 5 * 4, 4), bytesOf({0, 0, 255, kFlags}));
        QByteArray expected = paletteFileBytes(kHeader, kFlags);
        expected.replace(24 + 5 * 4, 4, bytesOf({0, 0, 255, kFlags}));
        // Comparing the whole file shows that the header and the other 255 entries were left
        // alone.
        QCOMPARE(saved, expected);
    }

    void invertColourChangesTheBoxesOnly()
    {
        EditorFixture f;
        f.clickCell(10);
        // setText() sends no keys and no Tab, so cmdInvert has to work from the texts as they
        // stand.
        f.box("txtRed")->setText("10");
        f.box("txtGreen")->setText("20");
        f.box("txtBlue")->setText("30");
        f.click("cmdInvert");
        // Each part becomes 255 minus itself: 10, 20, 30 give 245, 235, 225. The index is not a
        // colour and stays 10.
        QCOMPARE(f.boxes(), (QStringList{"10", "245", "235", "225"}));
        QCOMPARE(shown(f.label("lblCurrent")), QColor(245, 235, 225));
        // The cell keeps the gradient's colour, as cmdNew was not clicked.
        QCOMPARE(shown(f.cell(10)), QColor(10, 245, 5));
        f.box("txtRed")->setText("300"); // held to 255 before it is inverted
        f.click("cmdInvert");
        // 300 counts as 255 and inverts to 0; 235 and 225 go back to 20 and 30.
        QCOMPARE(f.boxes(), (QStringList{"10", "0", "20", "30"}));
    }

    void invertAllColoursTwiceRestores()
    {
        EditorFixture f;
        f.click("cmdInvertAll");
        // Entry 10 was (10, 245, 5).
        QCOMPARE(shown(f.cell(10)), QColor(245, 10, 250));
        QCOMPARE(shown(f.cell(255)), QColor(0, 255, 128));
        QCOMPARE(f.boxes(), (QStringList{"0", "0", "255", "0"})); // not updated
        f.click("cmdInvertAll");
        for (int i : {0, 10, 255})
            QCOMPARE(shown(f.cell(i)), colourOf(gradientPalette()[i]));
        f.chooseFile("cmdSave", "same");
        // The cells show no flags byte, so the file is compared as well.
        QCOMPARE(readFile(f.path("pal/same.pal")), paletteFileBytes(kHeader, kFlags));
    }

    void stepsWithTheUpDownsWithin0Through255()
    {
        EditorFixture f;
        auto* up = f.editor->findChild<UpDown*>("updIndex")->findChild<QToolButton*>("up");
        auto* down = f.editor->findChild<UpDown*>("updIndex")->findChild<QToolButton*>("down");
        // The index is already 0; a step down must stay there and not wrap to 255.
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(f.box("txtIndex")->text(), QString("0"));
        f.type("txtIndex", "254");
        QTest::mouseClick(up, Qt::LeftButton);
        // The first click reaches 255 and the second has to stop there.
        QTest::mouseClick(up, Qt::LeftButton);
        // Stepping the index selects the entry as typing does, so the colour boxes show entry 255.
        QCOMPARE(f.boxes(), (QStringList{"255", "255", "0", "127"}));
        f.box("txtRed")->setText("12abc"); // the key steps from the number the box holds
        // "12abc" counts as 12, and one step up makes 13.
        QTest::keyClick(f.box("txtRed"), Qt::Key_Up);
        QCOMPARE(f.box("txtRed")->text(), QString("13"));
        // Green and blue still come from entry 255.
        QCOMPARE(shown(f.label("lblCurrent")), QColor(13, 0, 127));
    }

    // Every palette file written is 1,048 bytes and replaces a longer one.
    void saveAddsTheExtensionUnlessExactlyThere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "blue"
                                      << "blue.pal";
        QTest::newRow("extension") << "blue.pal"
                                   << "blue.pal";
        // The ending is compared with letter case, so .PAL does not count and .pal is added after
        // it.
        QTest::newRow("other letter case") << "blue.PAL"
                                           << "blue.PAL.pal";
    }
    void saveAddsTheExtensionUnlessExactlyThere()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        EditorFixture f;
        // The target already exists and is longer than a palette, so bytes left behind by a plain
        // overwrite would show up in the comparison below.
        writeFile(f.path("pal/" + written), QByteArray(5000, 'x'));
        f.chooseFile("cmdSave", name);
        // Exactly one file: neither a second name nor a temporary file may remain.
        QCOMPARE(QDir(f.path("pal")).entryList(QDir::Files), QStringList{written});
        QCOMPARE(readFile(f.path("pal/" + written)), paletteFileBytes(kHeader, kFlags));
        QVERIFY(f.host.messages.isEmpty());
    }

    void saveWithNoPaletteReadWritesAStandardHeader()
    {
        EditorFixture f;
        // Cleared after the editor has opened, so the header must be looked at when the file is
        // written.
        f.s().PaletteHeader.clear();
        f.chooseFile("cmdSave", "fresh");
        const QByteArray saved = readFile(f.path("pal/fresh.pal"));
        // 24 header bytes and 256 entries of 4 bytes.
        QCOMPARE(saved.size(), 1048);
        // kHeader is 24 times the letter C, so these four letters cannot have come from it.
        QCOMPARE(saved.first(4), QByteArray("RIFF"));
        QCOMPARE(saved.mid(24), paletteFileBytes(kHeader, kFlags).mid(24));
    }

    // The edits are not in the current palette: the file loaded is.
    void loadThenOkMakesTheFileCurrentAndRecoloursThePreview()
    {
        EditorFixture f;
        // The pixels hold the indices 0 and 1, so pixel (0, 0) shows the colour of entry 0 and
        // tells which palette the preview was drawn with.
        writeFile(f.path("picture.vn"), vantorFile(2, 1, bytesOf({0, 1}), 3));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("picture.vn")));
        f.s().ShowPrev = true;
        f.s().TempBitmapPath = tempBitmapPath(f.s());
        QVERIFY(WriteBitmap(f.s(), f.host, f.s().TempBitmapPath).ok);
        // The preview has to be up before the editor's OK, or there would be nothing to recolour.
        ShowPreview(f.s(), f.host, f.preview);
        QCOMPARE(f.preview.previewImage().pixelColor(0, 0), QColor(0, 255, 0));

        writeFile(f.path("pal/olive.pal"), plainPalette(QColor(128, 128, 0)));
        f.chooseFile("cmdLoad", "olive.pal");
        QCOMPARE(shown(f.cell(200)), QColor(128, 128, 0));
        f.clickCell(0);
        // Puts an edit into entry 0 that is never saved. OK reads olive.pal from disk again, so
        // the red below is 128 and not 1.
        f.type("txtRed", "1");
        f.click("cmdNew");
        f.click("cmdOK");

        QCOMPARE(f.editor->result(), int(QDialog::Accepted));
        QCOMPARE(f.s().PalettePath, f.path("pal/olive.pal"));
        QCOMPARE(colourOf(f.s().PaletteTable[0]), QColor(128, 128, 0));
        // The header comes from the file too: plainPalette() writes 24 times the letter p.
        QCOMPARE(f.s().PaletteHeader, QByteArray(24, 'p'));
        QCOMPARE(f.preview.previewImage().pixelColor(0, 0), QColor(128, 128, 0));
        QVERIFY(f.host.calls.contains("paletteLabel:" + f.path("pal/olive.pal")));
        QVERIFY(f.host.messages.isEmpty());
    }

    // OK takes the file Save wrote, with the extension it added; a later cancelled
    // dialog names no other file.
    void saveThenOkMakesTheWrittenFileCurrent()
    {
        EditorFixture f;
        f.click("cmdInvertAll");
        f.chooseFile("cmdSave", "blue");
        // Backing out of a dialog must not forget blue.pal, which OK still has to load.
        f.cancelFile("cmdLoad");
        f.click("cmdOK");
        QCOMPARE(f.s().PalettePath, f.path("pal/blue.pal"));
        // Entry 0 was (0, 255, 0); its inverse shows that the table was read from blue.pal.
        QCOMPARE(colourOf(f.s().PaletteTable[0]), QColor(255, 0, 255));
        QVERIFY(f.host.messages.isEmpty());
    }

    void cancelAfterSaveKeepsTheCurrentPalette()
    {
        EditorFixture f;
        f.click("cmdInvertAll");
        f.chooseFile("cmdSave", "blue.pal");
        f.click("cmdCancel");
        QCOMPARE(f.editor->result(), int(QDialog::Rejected));
        QVERIFY(!f.editor->isVisible());
        // Cancel does not take back the saved file; it only leaves the current palette as it was.
        QVERIFY(QFileInfo::exists(f.path("pal/blue.pal")));
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
        QCOMPARE(f.s().PaletteTable, gradientPalette(kFlags));
    }

    // Whatever the browse values hold, OK reads no folder and no other file.
    void okWithNoFileNamedChangesNothing_data()
    {
        QTest::addColumn<QString>("browsePath");
        QTest::addColumn<QString>("browseFile");
        QTest::addColumn<bool>("cancelledLoad");
        QTest::newRow("nothing chosen") << QString() << QString() << false;
        QTest::newRow("load cancelled") << QString() << QString() << true;
        QTest::newRow("a folder left by another dialog") << "pal" << QString() << false;
        QTest::newRow("another file left") << ""
                                           << "picture.txt" << false;
    }
    void okWithNoFileNamedChangesNothing()
    {
        QFETCH(QString, browsePath);
        QFETCH(QString, browseFile);
        QFETCH(bool, cancelledLoad);
        EditorFixture f;
        // Longer than the 1,048 bytes of a palette, so its length alone would not stop it from
        // being read as one.
        writeFile(f.path("picture.txt"), QByteArray(2000, 't'));
        if (cancelledLoad)
            f.cancelFile("cmdLoad");
        // A null path clears BrowsePath, while the empty one of the last row still goes through
        // f.path().
        f.s().BrowsePath = browsePath.isNull() ? QString() : f.path(browsePath);
        f.s().BrowseFile = browseFile;
        f.click("cmdOK");
        QVERIFY(!f.editor->isVisible());
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
        QCOMPARE(f.s().PaletteTable, gradientPalette(kFlags));
        QVERIFY(f.host.messages.isEmpty());
    }

    // Nothing in the editor changes, no file is made, and OK then has nothing to load.
    void aFileThatCannotBeLoadedChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "none.pal" << QByteArray()
                                 << "The palette file does not exist.";
        // One byte less than the smallest size accepted.
        QTest::newRow("short") << "short.pal" << QByteArray(1047, 's')
                               << "The palette file %1 is not valid: it holds fewer than 1048 "
                                  "bytes.";
        QTest::newRow("a folder") << "sub" << QByteArray() << "The palette file does not exist.";
    }
    void aFileThatCannotBeLoadedChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        EditorFixture f;
        QDir().mkpath(f.path("pal/sub"));
        // Empty contents mean that no file is made, which the first and last rows rely on.
        if (!contents.isEmpty())
            writeFile(f.path("pal/" + name), contents);
        f.chooseFile("cmdLoad", name);
        // Only the message of the short file holds %1; the other two pass through replace()
        // unchanged.
        QCOMPARE(f.host.messageTexts(), QStringList{message.replace("%1", f.path("pal/" + name))});
        QCOMPARE(shown(f.cell(10)), QColor(10, 245, 5));
        QCOMPARE(QFileInfo::exists(f.path("pal/none.pal")), false);
        f.click("cmdOK");
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
        // Still one message: the refused file was not remembered, so OK did not try it again.
        QCOMPARE(f.host.messages.size(), 1);
    }

    void aFailedSaveIsReportedAndNotMadeCurrent()
    {
        EditorFixture f;
        // The name leads into a folder that does not exist. The extension is added all the same,
        // and the folder is not made.
        f.chooseFile("cmdSave", "missing/blue");
        QCOMPARE(f.host.messages.size(), 1);
        QVERIFY(f.host.messages[0].text.contains(f.path("pal/missing/blue.pal")));
        QCOMPARE(f.host.messages[0].title, QString("Warning!"));
        QVERIFY(QDir(f.path("pal")).isEmpty());
        f.click("cmdOK");
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
        QCOMPARE(f.host.messages.size(), 1);
    }

    // A full disk, or a folder where the file goes: said with the file's path, what was
    // there stays as it was, no temporary file is left, and OK keeps the current palette.
    void aSaveThatFailsKeepsWhatWasThere_data() { addWriteFaultRows(); }
    void aSaveThatFailsKeepsWhatWasThere()
    {
        QFETCH(bool, diskFull);
        EditorFixture f;
        const WriteFault fault{diskFull};
        // Returns the path of the file whose bytes must be the same afterwards.
        const QString before = fault.prepare(f.path("pal/blue.pal"));
        fault.during(1000, [&] { f.chooseFile("cmdSave", "blue"); }); // a palette has 1,048 bytes
        QCOMPARE(f.host.messages.size(), 1);
        QVERIFY2(f.host.messages[0].text.startsWith("The file " + f.path("pal/blue.pal") +
                                                    " could not be written: "),
                 qPrintable(f.host.messages[0].text));
        QCOMPARE(readFile(before), QByteArray("there before"));
        // Lists whatever is in the folder, so a temporary file left by the failed write would
        // appear here.
        QCOMPARE(allEntries(f.path("pal")), QStringList{"blue.pal"});
        f.click("cmdOK");
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
        QCOMPARE(f.host.messages.size(), 1);
    }

    void extractOpensTheExtractorOverTheEditor()
    {
        EditorFixture f;
        // The handler is set up before the click, because the click does not return until the
        // dialog has closed.
        whenModalShows([&](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QString("frmPalExtract"));
            QCOMPARE(dialog->windowTitle(), QString("Palette Extractor"));
            QCOMPARE(dialog->parentWidget(), f.editor.get());
            clickIn(dialog, "cmdDone");
        });
        f.click("cmdExtract");
        QVERIFY(f.editor->isVisible());
        // The extractor leaves the editor's selection and boxes as they were.
        QCOMPARE(f.boxes(), (QStringList{"0", "0", "255", "0"}));
    }
};

QTEST_MAIN(PaletteEditorTest)
#include "palette_editor_test.moc"
