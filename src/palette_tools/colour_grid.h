#pragma once
// The 16 x 16 grid of the palette editor and the extractor: cell i (a bordered label named
// palette1, as the other cells) shows entry i, in column i mod 16 and row i div 16. Each
// cell is one border wider than the pitch, so that neighbours share a border line.

#include "engine/state.h"
#include "platform/twips.h"

#include <QWidget>

#include <array>

class QLabel;

namespace brantel {

class ColourGrid : public QWidget {
    Q_OBJECT

public:
    explicit ColourGrid(QWidget* parent = nullptr);

    void setColour(int index, const PaletteEntry& entry);
    void setColours(const Palette& palette);
    // For a screen whose twips per pixel are not the primary screen's.
    void setTwipsPerPixel(TwipsPerPixel twips);

signals:
    void cellClicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layOut();

    TwipsPerPixel m_twips = screenTwipsPerPixel();
    std::array<QLabel*, 256> m_cells{};
};

} // namespace brantel
