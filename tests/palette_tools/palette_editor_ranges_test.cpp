// The palette editor's ranges on the gradient it opens with (entry i is i, 255 - i, i / 2):
// Shift+click outlines a run, the grid's menu draws a gradient over it and swaps its ends,
// Ctrl+C and Ctrl+V copy and paste its colours; the #RRGGBB box; the marks of the entries
// the picture in memory does not use and of entries that share a colour.

#include "editor_fixture.h"
#include "engine/picture_reader.h"
#include "support/entry_sets.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>

using namespace brantel;
using namespace brantel::testing;

namespace {

const QKeySequence kCopy(Qt::CTRL | Qt::Key_C);
const QKeySequence kPaste(Qt::CTRL | Qt::Key_V);

QColor gradientColour(int index)
{
    return colourOf(gradientPalette()[std::size_t(index)]);
}

QAction* action(const EditorFixture& f, const char* name)
{
    return f.editor->findChild<QAction*>(QLatin1String(name));
}

// The pixels inside a cell's border, as the grid draws them, that are not the cell's colour.
int markedPixels(ColourGrid* grid, int index)
{
    const QImage drawn = grid->grab().toImage();
    const QRect inside = grid->cellGeometry(index).adjusted(2, 2, -2, -2);
    const QColor colour = grid->cellColour(index);
    int marked = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            marked += drawn.pixelColor(x, y) != colour;
    }
    return marked;
}

// The letter after the "&" of a caption, in lower case; none for a caption without one.
QString accessKey(const QString& caption)
{
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption.sliced(at + 1, 1).toLower() : QString();
}

} // namespace

class PaletteEditorRangesTest : public QObject {
    Q_OBJECT

private slots:
    // The boxes keep showing the entry clicked first.
    void shiftClickOutlinesTheRunFromTheSelectedEntry_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("shiftClicked");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("forwards") << 10 << 40 << 10 << 40;
        QTest::newRow("backwards") << 40 << 10 << 10 << 40;
        QTest::newRow("onto itself") << 7 << 7 << 7 << 7;
    }
    void shiftClickOutlinesTheRunFromTheSelectedEntry()
    {
        QFETCH(int, selected);
        QFETCH(int, shiftClicked);
        QFETCH(int, first);
        QFETCH(int, last);
        EditorFixture f;
        QCOMPARE(f.grid()->outlined(), (EntryRange{0, 0}));
        f.selectRange(selected, shiftClicked);
        QCOMPARE(f.grid()->outlined(), (EntryRange{first, last}));
        QCOMPARE(f.boxes()[0], QString::number(selected));
        QCOMPARE(shown(f.label("lblOrginal")), gradientColour(selected));
        f.type("txtIndex", "3"); // a new selection is a run of one again
        QCOMPARE(f.grid()->outlined(), (EntryRange{3, 3}));
    }

    // In the grid, with `selected` clicked: the arrow keys move by a cell or a row within the
    // palette, and with Shift they move the run's far end.
    void theArrowKeysSelectAndExtendInTheGrid_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<int>("shown"); // in the boxes
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        using K = QKeySequence;
        QTest::newRow("right") << 17 << QList<K>{K(Qt::Key_Right)} << 18 << 18 << 18;
        QTest::newRow("down a row") << 17 << QList<K>{K(Qt::Key_Down)} << 33 << 33 << 33;
        QTest::newRow("not before the first entry")
            << 0 << QList<K>{K(Qt::Key_Left)} << 0 << 0 << 0;
        QTest::newRow("shift right twice")
            << 17 << QList<K>{K(Qt::SHIFT | Qt::Key_Right), K(Qt::SHIFT | Qt::Key_Right)} << 17
            << 17 << 19;
        QTest::newRow("shift up, then back down and on")
            << 17
            << QList<K>{K(Qt::SHIFT | Qt::Key_Up), K(Qt::SHIFT | Qt::Key_Down),
                        K(Qt::SHIFT | Qt::Key_Right)}
            << 17 << 17 << 18;
        QTest::newRow("shift down, not past the last entry")
            << 250 << QList<K>{K(Qt::SHIFT | Qt::Key_Down)} << 250 << 250 << 255;
        QTest::newRow("a plain arrow ends the run")
            << 17 << QList<K>{K(Qt::SHIFT | Qt::Key_Right), K(Qt::Key_Left)} << 16 << 16 << 16;
    }
    void theArrowKeysSelectAndExtendInTheGrid()
    {
        QFETCH(int, selected);
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(int, shown);
        QFETCH(int, first);
        QFETCH(int, last);
        EditorFixture f;
        f.clickCell(selected);
        QCOMPARE(QApplication::focusWidget(), f.grid());
        for (const QKeySequence& key : keys)
            f.press(key);
        QCOMPARE(f.boxes()[0], QString::number(shown));
        QCOMPARE(f.grid()->outlined(), (EntryRange{first, last}));
    }

    // 255 0 0 to 0 0 255 over four steps: 191.25, 127.5 and 63.75 rounded.
    void theMenuDrawsAGradientOverTheRun()
    {
        EditorFixture f;
        f.setColour(10, "#FF0000");
        f.setColour(14, "#0000ff");
        f.selectRange(10, 14);
        QCOMPARE(action(f, "mnuGradient")->text(), QString("&Gradient from 10 to 14"));
        f.chooseFromRangeMenu('g');
        QCOMPARE(f.cells().mid(9, 7), (QList<QColor>{gradientColour(9),
                                                     {255, 0, 0},
                                                     {191, 0, 64},
                                                     {128, 0, 128},
                                                     {64, 0, 191},
                                                     {0, 0, 255},
                                                     gradientColour(15)}));
        f.chooseFile("cmdSave", "ramp.pal"); // the Flags stay with their entries
        QCOMPARE(readFile(f.path("pal/ramp.pal")).mid(24 + 12 * 4, 4),
                 bytesOf({128, 0, 128, kFlags}));
    }

    void theMenuSwapsTheRunsEnds()
    {
        EditorFixture f;
        f.selectRange(7, 2);
        QCOMPARE(action(f, "mnuSwap")->text(), QString("S&wap Entries 2 and 7"));
        f.chooseFromRangeMenu('w');
        QCOMPARE(shown(f.label("lblOrginal")), gradientColour(2)); // entry 7 now
        QCOMPARE(f.grid()->outlined(), (EntryRange{2, 7}));
        QList<QColor> expected;
        for (int i = 0; i < 256; ++i)
            expected.append(gradientColour(i == 2 ? 7 : i == 7 ? 2 : i));
        QCOMPARE(f.cells(), expected);
        f.clickCell(5);
        QVERIFY(!action(f, "mnuSwap")->isEnabled());
        QVERIFY(!action(f, "mnuGradient")->isEnabled());
    }

    // Copied as #RRGGBB lines; pasted from the selected entry on, within the palette, and
    // the entries pasted onto outlined.
    void copyAndPasteGoThroughTheClipboard_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("pasted");
        QTest::newRow("inside") << 100 << 3;
        QTest::newRow("at the end") << 254 << 2;
    }
    void copyAndPasteGoThroughTheClipboard()
    {
        QFETCH(int, at);
        QFETCH(int, pasted);
        EditorFixture f;
        f.selectRange(3, 5);
        f.press(kCopy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("#03FC01\n#04FB02\n#05FA02\n"));
        f.clickCell(at);
        f.press(kPaste);
        QList<QColor> expected;
        for (int i = 0; i < 256; ++i)
            expected.append(gradientColour(i >= at && i < at + pasted ? 3 + i - at : i));
        QCOMPARE(f.cells(), expected);
        QCOMPARE(f.grid()->outlined(), (EntryRange{at, at + pasted - 1}));
        QCOMPARE(f.boxes(), (QStringList{QString::number(at), "3", "252", "1"}));
    }

    // Colours copied elsewhere paste too; text that is not colours pastes nothing.
    void pasteTakesOnlyColourLines_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<QColor>>("cells"); // entries 20 and 21 afterwards
        QTest::newRow("lines from elsewhere") << "#102030\r\n#abcdef\r\n"
                                              << QList<QColor>{{16, 32, 48}, {171, 205, 239}};
        QTest::newRow("not colours") << "#102030\nred\n"
                                     << QList<QColor>{gradientColour(20), gradientColour(21)};
        QTest::newRow("empty") << "" << QList<QColor>{gradientColour(20), gradientColour(21)};
    }
    void pasteTakesOnlyColourLines()
    {
        QFETCH(QString, clipboard);
        QFETCH(QList<QColor>, cells);
        EditorFixture f;
        QGuiApplication::clipboard()->setText(clipboard);
        f.clickCell(20);
        QCOMPARE(action(f, "mnuPaste")->isEnabled(), cells[0] != gradientColour(20));
        f.press(kPaste);
        QCOMPARE(f.cells().mid(20, 2), cells);
    }

    // The boxes follow a whole #RRGGBB, the hex box follows the boxes; nothing is stored
    // before Set New Colour.
    void theHexBoxAndTheThreeBoxesAgree_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("boxes"); // red, green, blue
        QTest::addColumn<QString>("shown");     // in the hex box once it is left
        QTest::newRow("upper case") << "#FF8000" << QStringList{"255", "128", "0"} << "#FF8000";
        QTest::newRow("lower case") << "#0a0b0c" << QStringList{"10", "11", "12"} << "#0A0B0C";
        QTest::newRow("not a colour: the boxes' colour comes back")
            << "#12" << QStringList{"20", "235", "10"} << "#14EB0A";
    }
    void theHexBoxAndTheThreeBoxesAgree()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, boxes);
        QFETCH(QString, shown);
        EditorFixture f;
        f.clickCell(20);
        QCOMPARE(f.box("txtHex")->text(), QString("#14EB0A"));
        f.type("txtHex", typed);
        QCOMPARE(f.boxes().mid(1), boxes);
        QCOMPARE(f.box("txtHex")->text(), shown);
        QCOMPARE(brantel::testing::shown(f.label("lblCurrent")),
                 QColor(boxes[0].toInt(), boxes[1].toInt(), boxes[2].toInt()));
        QCOMPARE(f.cells()[20], gradientColour(20));
        f.type("txtBlue", "255");
        QCOMPARE(f.box("txtHex")->text(), shown.left(5) + "FF");
    }

    // A 4 x 1 picture of indices 0 1 1 9 in memory.
    void unusedAndSharedEntriesAreMarkedAndCounted()
    {
        EditorFixture f;
        writeFile(f.path("picture.vn"), vantorFile(4, 1, bytesOf({0, 1, 1, 9}), 3));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("picture.vn")));
        f.open();
        QCOMPARE(int(f.grid()->hatched().count()), 253);
        QCOMPARE(entriesOf(~f.grid()->hatched()), (QList<int>{0, 1, 9}));
        QCOMPARE(f.label("lblUsage")->text(),
                 QString("253 entries unused (hatched)\nNo two entries share a colour"));
        QCOMPARE(markedPixels(f.grid(), 9), 0);
        QVERIFY(markedPixels(f.grid(), 50) > 0);

        f.setColour(5, "#09F604"); // entry 9's colour
        QCOMPARE(entriesOf(f.grid()->dotted()), (QList<int>{5, 9}));
        QVERIFY(markedPixels(f.grid(), 9) > 0);
        QCOMPARE(f.label("lblUsage")->text(),
                 QString("253 entries unused (hatched)\n2 entries share a colour (dotted)"));
        f.press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(entriesOf(f.grid()->dotted()), QList<int>{});
    }

    void withNoPictureNothingIsHatched()
    {
        EditorFixture f;
        QVERIFY(f.grid()->hatched().none());
        QCOMPARE(f.label("lblUsage")->text(),
                 QString("No picture in memory\nNo two entries share a colour"));
        QCOMPARE(markedPixels(f.grid(), 50), 0);
    }

    // The palette window's grid, which marks nothing, draws the plain cells.
    void aGridWithoutMarksDrawsThePlainCells()
    {
        ColourGrid grid(120, nullptr);
        Palette palette = gradientPalette();
        palette[1] = palette[0]; // shared, but not marked here
        grid.setColours(palette);
        for (int i : {0, 1, 17, 255})
            QCOMPARE(markedPixels(&grid, i), 0);
    }

    // The window's captions and the grid's menu share no access key.
    void noTwoCommandsShareAnAccessKey()
    {
        EditorFixture f;
        QStringList captions;
        const auto inTheWindow = [&](const QWidget* widget) {
            return widget->window() == f.editor.get(); // not in its file dialogs
        };
        for (const QAbstractButton* button : f.editor->findChildren<QAbstractButton*>()) {
            if (inTheWindow(button))
                captions.append(button->text());
        }
        for (const QLabel* label : f.editor->findChildren<QLabel*>()) {
            if (inTheWindow(label))
                captions.append(label->text());
        }
        for (const QAction* item : childOf<QMenu>(f.editor.get(), "mnuRange")->actions())
            captions.append(item->text());
        QStringList keys;
        for (const QString& caption : captions) {
            if (const QString key = accessKey(caption); !key.isEmpty()) {
                QVERIFY2(!keys.contains(key), qPrintable(caption));
                keys.append(key);
            }
        }
        QCOMPARE(keys.size(), 7); // Hex, Undo, Redo, Gradient, Copy, Paste, Swap
    }
};

QTEST_MAIN(PaletteEditorRangesTest)
#include "palette_editor_ranges_test.moc"
