// The palette editor's range commands. Shift+click, or Shift and the arrow keys in the
// grid, outlines the entries from the selected one to another; the grid's context menu
// (and Ctrl+C, Ctrl+V) draws a gradient over them, copies their colours as #RRGGBB lines,
// pastes colours from the selected entry on, and swaps the first and the last. The marks
// of unused and shared entries live here too.

#include "engine/colour_text.h"
#include "engine/number_reading.h"
#include "engine/palette_usage.h"
#include "frmColour.h"
#include "ui_frmColour.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace brantel {

namespace {

QList<PaletteEntry> clipboardColours()
{
    return readColoursText(QGuiApplication::clipboard()->text());
}

QString unusedText(std::size_t count)
{
    if (count == 0)
        return frmColour::tr("No entry unused");
    return count == 1 ? frmColour::tr("1 entry unused (hatched)")
                      : frmColour::tr("%1 entries unused (hatched)").arg(count);
}

// How far an arrow key moves in the grid of 16 columns; 0 for any other key.
int arrowStep(int key)
{
    static const QHash<int, int> steps{
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -16}, {Qt::Key_Down, 16}};
    return steps.value(key);
}

QString pasteText(qsizetype colours, int start)
{
    if (colours == 0)
        return frmColour::tr("&Paste");
    return colours == 1 ? frmColour::tr("&Paste 1 Colour at Entry %1").arg(start)
                        : frmColour::tr("&Paste %1 Colours at Entry %2").arg(colours).arg(start);
}

} // namespace

void frmColour::createRangeCommands()
{
    const auto command = [this](const char* name, void (frmColour::*run)()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    m_gradient = command("mnuGradient", &frmColour::drawGradient);
    m_copy = command("mnuCopy", &frmColour::copyColours);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_paste = command("mnuPaste", &frmColour::pasteColours);
    m_paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    m_swap = command("mnuSwap", &frmColour::swapEntries);
    addActions({m_copy, m_paste});

    m_rangeMenu = new QMenu(this);
    m_rangeMenu->setObjectName(QStringLiteral("mnuRange"));
    m_rangeMenu->addActions({m_undo, m_redo});
    m_rangeMenu->addSeparator();
    m_rangeMenu->addActions({m_gradient, m_copy, m_paste, m_swap});

    ColourGrid* grid = m_ui->grid;
    grid->setFocusPolicy(Qt::StrongFocus); // so that the keys and the shortcuts reach it
    grid->installEventFilter(this);
    for (QLineEdit* box : {m_ui->txtIndex, m_ui->txtRed, m_ui->txtGreen, m_ui->txtBlue})
        box->installEventFilter(this);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &frmColour::updateRangeCommands);
}

// A click or an arrow key selects the entry, with Shift it extends the run to it.
void frmColour::selectCell(int index, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ShiftModifier)
        extendTo(index);
    else
        showColour(index);
}

bool frmColour::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched != m_ui->grid)
        return isPaletteKey(*static_cast<QKeyEvent*>(event)); // left unaccepted: the window's
    if (watched == m_ui->grid && event->type() == QEvent::ContextMenu) {
        showRangeMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (watched == m_ui->grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const int step = arrowStep(key->key())) {
            const int from = key->modifiers() & Qt::ShiftModifier ? m_rangeEnd : selectedIndex();
            selectCell(std::clamp(from + step, 0, 255), key->modifiers());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmColour::isPaletteKey(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* command : {m_undo, m_redo, m_copy, m_paste}) {
        if (command->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

int frmColour::selectedIndex() const
{
    return readByteValue(m_ui->txtIndex->text());
}

void frmColour::extendTo(int end)
{
    m_rangeEnd = end;
    m_range = EntryRange::between(selectedIndex(), end);
    m_ui->grid->setOutlined(m_range);
    updateRangeCommands();
}

// The captions say which entries a command takes.
void frmColour::updateRangeCommands()
{
    const EntryRange r = m_range;
    m_gradient->setText(tr("&Gradient from %1 to %2").arg(r.first).arg(r.last));
    m_gradient->setEnabled(r.size() > 2);
    m_copy->setText(r.size() == 1 ? tr("&Copy Entry %1").arg(r.first)
                                  : tr("&Copy Entries %1 to %2").arg(r.first).arg(r.last));
    const qsizetype colours = clipboardColours().size();
    m_paste->setText(pasteText(colours, selectedIndex()));
    m_paste->setEnabled(colours > 0);
    m_swap->setText(tr("S&wap Entries %1 and %2").arg(r.first).arg(r.last));
    m_swap->setEnabled(r.size() > 1);
}

// Where the pointer is, or at the run's first entry when the menu key asks for it.
void frmColour::showRangeMenu(const QContextMenuEvent& request)
{
    updateRangeCommands();
    const QPoint at = request.reason() == QContextMenuEvent::Mouse
                          ? request.pos()
                          : m_ui->grid->cellGeometry(m_range.first).center();
    m_rangeMenu->popup(m_ui->grid->mapToGlobal(at));
}

void frmColour::drawGradient()
{
    Palette after = EditPalette;
    brantel::drawGradient(after, m_range);
    change(tr("Gradient"), after, true);
}

void frmColour::copyColours()
{
    QGuiApplication::clipboard()->setText(coloursText(copiedColours(EditPalette, m_range)));
}

// The entries pasted onto are outlined, ready for the next command.
void frmColour::pasteColours()
{
    const QList<PaletteEntry> colours = clipboardColours();
    if (colours.isEmpty())
        return;
    const int start = selectedIndex();
    Palette after = EditPalette;
    const int pasted = brantel::pasteColours(after, start, colours);
    change(tr("Paste"), after, true);
    extendTo(start + pasted - 1);
}

void frmColour::swapEntries()
{
    Palette after = EditPalette;
    swapColours(after, m_range.first, m_range.last);
    change(tr("Swap Entries"), after, true);
}

void frmColour::markEntries()
{
    const EntrySet shared = sharedColourEntries(EditPalette);
    m_ui->grid->setDotted(shared);
    const QString unused = m_state.PictureFile.isEmpty()
                               ? tr("No picture in memory")
                               : unusedText(m_ui->grid->hatched().count());
    const QString sharing = shared.none()
                                ? tr("No two entries share a colour")
                                : tr("%1 entries share a colour (dotted)").arg(shared.count());
    m_ui->lblUsage->setText(unused + u'\n' + sharing);
}

} // namespace brantel
