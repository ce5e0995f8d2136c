#pragma once
// The palette editor opened over a known current palette, with the browse dialogs it
// borrows, for the tests that play its user.

#include "dialogs/browse_dialogs.h"
#include "engine/palette_file.h"
#include "palette_tools/colour_grid.h"
#include "palette_tools/frmColour.h"
#include "preview/frmPreviewToolbar.h"
#include "support/engine_fixture.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace brantel::testing {

inline const QByteArray kHeader(24, 'C');
inline constexpr std::uint8_t kFlags = 9;

inline QColor colourOf(const PaletteEntry& e)
{
    return QColor(e.Red, e.Green, e.Blue);
}

inline QColor shown(const QLabel* label)
{
    return label->palette().color(QPalette::Window);
}

// A palette of one colour.
inline QByteArray plainPalette(QColor colour)
{
    Palette entries;
    entries.fill(
        {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue()), 0});
    return encodePaletteFile(QByteArray(24, 'p'), entries);
}

// The current palette is the gradient (entry i = i, 255 - i, i / 2) read from current.pal;
// the save-as dialog opens in pal/, the folder of the default palette.
struct EditorFixture : EngineFixture {
    EditorFixture() : preview(s(), host), browse(s(), &keeper)
    {
        QDir().mkpath(path("pal"));
        writeFile(path("current.pal"), paletteFileBytes(kHeader, kFlags));
        s().PalettePath = path("current.pal");
        LoadPalette(s(), host);
        s().DefaultPalette = path("pal/default.pal");
        open();
    }

    void open()
    {
        editor = std::make_unique<frmColour>(s(), host, preview, browse);
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    QLineEdit* box(const char* name) const { return childOf<QLineEdit>(editor.get(), name); }
    QLabel* label(const char* name) const { return childOf<QLabel>(editor.get(), name); }
    QLabel* cell(int index) const
    {
        return editor->findChildren<QLabel*>(QStringLiteral("palette1")).at(index);
    }
    void click(const char* button) const { clickIn(editor.get(), button); }
    ColourGrid* grid() const { return childOf<ColourGrid>(editor.get(), "grid"); }
    void clickCell(int index, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseClick(grid(), button, keys, cell(index)->geometry().center());
    }
    // Click, then Shift+click: the run between them.
    void selectRange(int from, int to) const
    {
        clickCell(from);
        clickCell(to, Qt::LeftButton, Qt::ShiftModifier);
    }
    QList<QColor> cells() const
    {
        QList<QColor> colours;
        for (int i = 0; i < 256; ++i)
            colours.append(shown(cell(i)));
        return colours;
    }
    // Keys go where the user's would: to the widget with the focus, once the editor is
    // active again after a dialog it opened, as the window manager makes it.
    void press(const QKeySequence& keys) const
    {
        editor->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), editor.get());
        QTest::keySequence(QApplication::focusWidget(), keys);
    }
    // The grid's menu, as a right-click on a cell opens it; then the access key of an item.
    QMenu* openRangeMenu() const
    {
        const QPoint at = cell(0)->geometry().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid()->mapToGlobal(at));
        QApplication::sendEvent(grid(), &click);
        auto* menu = childOf<QMenu>(editor.get(), "mnuRange");
        if (!QTest::qWaitForWindowExposed(menu))
            qFatal("the grid's menu did not open");
        return menu;
    }
    void chooseFromRangeMenu(char key) const
    {
        QMenu* menu = openRangeMenu();
        QTest::keyClick(menu, key);
        QTRY_VERIFY(!menu->isVisible());
    }
    // A colour typed as #RRGGBB and stored in the selected entry.
    void setColour(int index, const QString& hex) const
    {
        clickCell(index);
        type("txtHex", hex);
        click("cmdNew");
    }
    // Types into a box as a user does, then leaves it with Tab.
    void type(const char* name, const QString& text) const
    {
        QLineEdit* target = box(name);
        target->setFocus();
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Delete);
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
    }
    QStringList boxes() const
    {
        return {box("txtIndex")->text(), box("txtRed")->text(), box("txtGreen")->text(),
                box("txtBlue")->text()};
    }
    // Load Palette or Save Palette, with this name typed into the save-as dialog.
    void chooseFile(const char* button, const QString& name)
    {
        whenModalShows([&](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(),
                     QString(button == QByteArray("cmdLoad") ? "Load Palette File" : "Save File"));
            childOf<QLineEdit>(dialog, "txtFilename")->setText(name);
            clickIn(dialog, "cmdOK");
        });
        click(button);
    }
    void cancelFile(const char* button)
    {
        whenModalShows([](QDialog* dialog) { clickIn(dialog, "cmdCancel"); });
        click(button);
    }

    frmPreviewToolbar preview;
    QWidget keeper; // of the browse dialogs, as the main window is
    BrowseDialogs browse;
    std::unique_ptr<frmColour> editor;
};

} // namespace brantel::testing
