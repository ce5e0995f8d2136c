// The palette editor's history: every change to EditPalette is a step that Ctrl+Z takes
// back and Ctrl+Y or Ctrl+Shift+Z does again, down to the palette the editor opened with.

#include "frmColour.h"
#include "ui_frmColour.h"

#include <QUndoStack>

#include <functional>

namespace brantel {

namespace {

// One step of the history, held as two closures that each set a complete state, so neither has to
// work out a difference. The stack owns it once pushed.
class PaletteChange : public QUndoCommand {
public:
    PaletteChange(const QString& name, std::function<void()> undo, std::function<void()> redo)
        : QUndoCommand(name), m_undo(std::move(undo)), m_redo(std::move(redo))
    {}
    void undo() override { m_undo(); }
    void redo() override { m_redo(); }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};

} // namespace

void frmColour::createHistory()
{
    m_history = new QUndoStack(this);
    m_undo = m_history->createUndoAction(this, tr("&Undo"));
    m_undo->setObjectName(QStringLiteral("mnuUndo"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = m_history->createRedoAction(this, tr("&Redo"));
    m_redo->setObjectName(QStringLiteral("mnuRedo"));
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Added to the dialog itself so that the shortcuts work without the menu being open.
    addActions({m_undo, m_redo});
}

void frmColour::change(const QString& name, const Palette& after, bool showsEntry,
                       const std::optional<QString>& namedFile)
{
    // A change that alters neither the palette nor the named file adds no step, but may still
    // reset the boxes to the stored entry.
    if (after == EditPalette && (!namedFile || *namedFile == m_namedFile)) {
        if (showsEntry)
            showEntry(selectedIndex());
        return;
    }
    // The closures outlive this call, so they hold the palette and the file name by value.
    const auto goTo = [this, showsEntry](const Palette& colours,
                                         const std::optional<QString>& named) {
        return [this, colours, named, showsEntry] {
            showPalette(colours);
            if (named)
                m_namedFile = *named;
            if (showsEntry)
                showEntry(selectedIndex());
        };
    };
    // Stays empty when the change names no file, so that undoing it leaves m_namedFile alone.
    const std::optional<QString> namedBefore =
        namedFile ? std::optional<QString>(m_namedFile) : std::nullopt;
    // push() runs redo at once, and that is what applies the change; the old palette is copied
    // into the undo closure before then.
    m_history->push(
        new PaletteChange(name, goTo(EditPalette, namedBefore), goTo(after, namedFile)));
}

void frmColour::showPalette(const Palette& palette)
{
    // Assigned first, because markEntries reads EditPalette to find shared colours.
    EditPalette = palette;
    m_ui->grid->setColours(EditPalette);
    markEntries();
}

} // namespace brantel
