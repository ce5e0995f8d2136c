#pragma once
// The palette window: the 256 colours of the current palette as a 16 x 16 grid, and the
// palette file's name in the caption. A click on a cell tells whom it may concern which
// entry it was; the entry of the pixel under the preview's pointer is outlined.

#include "engine/state.h"
#include "platform/twips.h"

#include <QWidget>

#include <optional>

namespace brantel {

class ColourGrid;

class frmPalToolbar : public QWidget {
    Q_OBJECT

public:
    explicit frmPalToolbar(State& s, QWidget* parent = nullptr);

    // Repaints the cells from PaletteTable and the caption from PalettePath: the window's
    // one public operation.
    void repaintCells();
    // For a screen whose twips per pixel are not the primary screen's.
    void setTwipsPerPixel(TwipsPerPixel twips);

    void outlineEntry(std::optional<int> index);

signals:
    void cellClicked(int index);
    void escapePressed();
    // The window was closed: by its close box, or by the program as it ends.
    void closed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();

    State& m_state;
    ColourGrid* m_grid;
    QWidget* m_outline;
    std::optional<int> m_outlined;
};

} // namespace brantel
