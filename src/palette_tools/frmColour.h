#pragma once
// The palette editor: views and edits its own copy of the current palette (EditPalette),
// loads and saves palette files through the save-as dialog, imports and exports the
// palettes of other tools, opens the palette extractor, and on OK makes the last palette
// file it loaded or saved the current palette. Every change to EditPalette can be undone
// back to the palette it opened with; a run of entries takes a gradient, copy and paste
// and a swap; the entries the picture in memory leaves unused, and those that share a
// colour, are marked in the grid.

#include "engine/host.h"
#include "engine/palette_export.h"
#include "engine/palette_formats.h"
#include "engine/palette_ranges.h"
#include "engine/state.h"

#include <QDialog>

#include <memory>
#include <optional>

class QAction;
class QContextMenuEvent;
class QFileDialog;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QUndoStack;

namespace Ui {
class frmColour;
}

namespace brantel {

class BrowseDialogs;
class frmPreviewToolbar;

class frmColour : public QDialog {
    Q_OBJECT

public:
    // The browse dialogs outlive the editor; it borrows them.
    frmColour(State& s, Host& host, frmPreviewToolbar& preview, BrowseDialogs& browse,
              QWidget* parent = nullptr);
    ~frmColour() override;

    // Shows entry Index: the index box, both swatches and the three colour boxes.
    void showColour(int Index);
    // Paints the Current swatch in the colour of the three boxes; nothing is stored.
    void newColour();

protected:
    // The arrow keys in the grid select, with Shift they extend the run. In the four
    // number boxes the editor's keys (Undo, Redo, Copy, Paste) act on the palette, not on
    // the box's text; the hex box keeps them for its text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void selectCell(int index, Qt::KeyboardModifiers modifiers);
    void indexTyped();
    // Both swatches and the three boxes in the entry's colour.
    void showEntry(int index);
    // The hex box: a whole #RRGGBB typed sets the three boxes; leaving it shows theirs.
    void hexTyped(const QString& text);
    void showHexColour();
    void setNewColour();
    void invertColour();
    void invertAllColours();
    void loadPalette();
    void savePalette();
    void makeNamedFileCurrent();
    void extractPalette();
    // Import... and Export...: palettes of other tools, read by their content.
    void createExchangeDialogs();
    void importPalette();
    void exportPalette();
    // The save-as dialog under this caption; the path chosen, or empty when cancelled.
    QString choosePaletteFile(const QString& caption);
    // Of the typed extension's format and the type chosen, the one to write; null when the
    // user cancels.
    const PaletteExportFormat* exportFormat(const QString& path, const PaletteExportFormat& chosen);

    // The history (frmColour_history.cpp). A change makes `after` the palette as one step
    // Undo takes back. The range commands and an import show the selected entry afresh, both
    // ways; a load or an import may also name the file OK makes current.
    void createHistory();
    void change(const QString& name, const Palette& after, bool showsEntry = false,
                const std::optional<QString>& namedFile = std::nullopt);
    void showPalette(const Palette& palette);

    // The range commands (frmColour_ranges.cpp) act on the entries outlined.
    void createRangeCommands();
    // The run from the selected entry to this one.
    void extendTo(int end);
    void updateRangeCommands();
    void showRangeMenu(const QContextMenuEvent& request);
    void drawGradient();
    void copyColours();
    void pasteColours();
    void swapEntries();
    int selectedIndex() const;
    bool isPaletteKey(const QKeyEvent& key) const;
    // The marks of unused and shared entries and their counts under the grid.
    void markEntries();

    std::unique_ptr<Ui::frmColour> m_ui;
    State& m_state;
    Host& m_host;
    frmPreviewToolbar& m_preview;
    BrowseDialogs& m_browse;
    Palette EditPalette{};
    // The file the last Load Palette read or Save Palette wrote, as it is on disk.
    QString m_namedFile;
    QFileDialog* m_importDialog = nullptr;
    QFileDialog* m_exportDialog = nullptr;
    bool m_exportTypeChosen = false; // at this showing of the export dialog
    QUndoStack* m_history = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    EntryRange m_range;
    int m_rangeEnd = 0; // the end of the run away from the selected entry
    QMenu* m_rangeMenu = nullptr;
    QAction* m_gradient = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_swap = nullptr;
};

} // namespace brantel
