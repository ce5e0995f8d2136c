#pragma once
// The palette window: the 256 colours of the current palette as a 16 x 16 grid, and the
// palette file's name in the caption. It only displays.

#include "engine/state.h"
#include "platform/twips.h"

#include <QWidget>

#include <array>

class QLabel;

namespace brantel {

class frmPalToolbar : public QWidget {
    Q_OBJECT

public:
    explicit frmPalToolbar(State& s, QWidget* parent = nullptr);

    // Repaints the cells from PaletteTable and the caption from PalettePath: the window's
    // one public operation.
    void repaintCells();
    // For a screen whose twips per pixel are not the primary screen's.
    void setTwipsPerPixel(TwipsPerPixel twips);

protected:
    bool event(QEvent* event) override;

private:
    void layOut();

    State& m_state;
    TwipsPerPixel m_twips = screenTwipsPerPixel();
    std::array<QLabel*, 256> m_cells{};
};

} // namespace brantel
