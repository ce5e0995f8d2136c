// The palette editor's Undo and Redo: each command that changes the palette is taken back
// by Ctrl+Z and done again by Ctrl+Y or Ctrl+Shift+Z, down to the palette the editor
// opened with; an undone Load Palette no longer names the file OK makes current.

#include "editor_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>

using namespace brantel;
using namespace brantel::testing;

namespace {

const QKeySequence kUndo(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedo(Qt::CTRL | Qt::Key_Y);
const QKeySequence kOtherRedo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

void importFile(EditorFixture& f, const QString& file)
{
    whenModalShows([&](QDialog* dialog) {
        qobject_cast<QFileDialog*>(dialog)->selectFile(file);
        dialog->accept();
    });
    f.click("cmdImport");
}

// Each command as the user gives it, over the gradient the editor opens with.
void play(EditorFixture& f, const QString& command)
{
    writeFile(f.path("pal/olive.pal"), plainPalette(QColor(128, 128, 0)));
    if (command == "Set New Colour")
        f.setColour(5, "#FF0000");
    else if (command == "Invert All Colours")
        f.click("cmdInvertAll");
    else if (command == "Load Palette")
        f.chooseFile("cmdLoad", "olive.pal");
    else if (command == "Import")
        importFile(f, f.path("pal/olive.pal"));
    else if (command == "Gradient") {
        f.selectRange(0, 100); // blue goes up by halves, rounded to even, not down
        f.chooseFromRangeMenu('g');
    } else if (command == "Paste") {
        QGuiApplication::clipboard()->setText("#102030\n#405060\n");
        f.clickCell(9);
        f.press(QKeySequence(Qt::CTRL | Qt::Key_V));
    } else if (command == "Swap Entries") {
        f.selectRange(1, 2);
        f.chooseFromRangeMenu('w');
    }
}

QAction* undoAction(const EditorFixture& f)
{
    return f.editor->findChild<QAction*>("mnuUndo");
}

} // namespace

class PaletteEditorHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void everyChangeIsUndoneAndRedone_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : {"Set New Colour", "Invert All Colours", "Load Palette",
                                    "Import", "Gradient", "Paste", "Swap Entries"})
            QTest::newRow(command) << QString(command);
    }
    void everyChangeIsUndoneAndRedone()
    {
        QFETCH(QString, command);
        EditorFixture f;
        const QList<QColor> opened = f.cells();
        play(f, command);
        const QList<QColor> changed = f.cells();
        QVERIFY(changed != opened);
        QCOMPARE(undoAction(f)->text(), "&Undo " + command);

        f.press(kUndo);
        QCOMPARE(f.cells(), opened);
        QVERIFY(!undoAction(f)->isEnabled());
        f.press(kRedo);
        QCOMPARE(f.cells(), changed);
        f.press(kUndo);
        f.press(kOtherRedo);
        QCOMPARE(f.cells(), changed);
    }

    // The two steps undone one by one, then once more than there are: the opening palette.
    void undoStopsAtThePaletteTheEditorOpenedWith()
    {
        EditorFixture f;
        const QList<QColor> opened = f.cells();
        f.setColour(5, "#FF0000");
        const QList<QColor> afterFirst = f.cells();
        f.click("cmdInvertAll");
        f.press(kUndo);
        QCOMPARE(f.cells(), afterFirst);
        f.press(kUndo);
        f.press(kUndo);
        QCOMPARE(f.cells(), opened);
        f.press(kRedo);
        QCOMPARE(f.cells(), afterFirst);
    }

    void aCommandThatChangesNothingIsNoStep()
    {
        EditorFixture f;
        f.clickCell(5);
        f.click("cmdNew"); // the boxes hold the entry's own colour
        f.selectRange(3, 4);
        QVERIFY(!f.editor->findChild<QAction*>("mnuGradient")->isEnabled());
        QVERIFY(!undoAction(f)->isEnabled());
    }

    // OK makes current the file of the Load that is still in the history.
    void okFollowsTheLoadThatIsNotUndone_data()
    {
        QTest::addColumn<bool>("redone");
        QTest::newRow("load undone") << false;
        QTest::newRow("load undone and redone") << true;
    }
    void okFollowsTheLoadThatIsNotUndone()
    {
        QFETCH(bool, redone);
        EditorFixture f;
        play(f, "Load Palette");
        f.press(kUndo);
        if (redone)
            f.press(kRedo);
        f.click("cmdOK");
        QCOMPARE(f.s().PalettePath, f.path(redone ? "pal/olive.pal" : "current.pal"));
        QCOMPARE(colourOf(f.s().PaletteTable[0]),
                 redone ? QColor(128, 128, 0) : colourOf(gradientPalette()[0]));
    }

    // A file saved stays the one OK makes current when an earlier change is undone.
    void undoKeepsTheFileSaved()
    {
        EditorFixture f;
        f.click("cmdInvertAll");
        f.chooseFile("cmdSave", "inverted.pal");
        f.press(kUndo);
        QCOMPARE(f.cells()[0], colourOf(gradientPalette()[0]));
        f.click("cmdOK");
        QCOMPARE(f.s().PalettePath, f.path("pal/inverted.pal"));
    }

    void cancelAfterUndoAndRedoChangesNothing()
    {
        EditorFixture f;
        play(f, "Load Palette");
        f.press(kUndo);
        f.press(kRedo);
        f.click("cmdCancel");
        QCOMPARE(f.s().PalettePath, f.path("current.pal"));
        QCOMPARE(f.s().PaletteTable, gradientPalette(kFlags));
    }

    // A number box leaves the editor's keys to the palette; the hex box takes a colour
    // pasted as text.
    void theKeysReachThePaletteFromTheNumberBoxes()
    {
        EditorFixture f;
        const QList<QColor> opened = f.cells();
        f.setColour(5, "#FF0000");
        f.box("txtIndex")->setFocus();
        f.press(kUndo);
        QCOMPARE(f.cells(), opened);
        QCOMPARE(f.box("txtIndex")->text(), QString("5"));

        QGuiApplication::clipboard()->setText("#123456\n");
        f.box("txtRed")->setFocus();
        f.press(QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(f.cells()[5], QColor(0x12, 0x34, 0x56));
        QCOMPARE(f.box("txtRed")->text(), QString("18")); // the entry's new red, not the text

        f.box("txtHex")->setFocus();
        f.box("txtHex")->selectAll();
        QGuiApplication::clipboard()->setText("#ABCDEF");
        f.press(QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(f.box("txtHex")->text(), QString("#ABCDEF"));
        QCOMPARE(f.boxes(), (QStringList{"5", "171", "205", "239"}));
        QCOMPARE(f.cells()[5], QColor(0x12, 0x34, 0x56));
    }
};

QTEST_MAIN(PaletteEditorHistoryTest)
#include "palette_editor_history_test.moc"
