#pragma once
// The 16 x 16 grid of palette colours that the palette window, the palette editor and the
// extractor show: cell i (a bordered label named palette1, as the other cells) shows entry
// i, in column i mod 16 and row i div 16. Each cell is one border wider than the pitch, so
// that neighbours share a border line. The palette editor marks cells on top of that: a
// run of entries outlined, entries hatched, entries dotted; the other grids mark none.

#include "engine/palette_ranges.h"
#include "engine/palette_usage.h"
#include "engine/state.h"
#include "platform/twips.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace brantel {

class ColourGrid : public QWidget {
    Q_OBJECT

public:
    // The grid of the editor and the extractor, 240 twips from cell to cell.
    explicit ColourGrid(QWidget* parent = nullptr);
    // A grid of another pitch, such as the palette window's 120 twips.
    ColourGrid(int pitchTwips, QWidget* parent);

    void setColours(const Palette& palette);
    // For a screen whose twips per pixel are not the primary screen's.
    void setTwipsPerPixel(TwipsPerPixel twips);
    TwipsPerPixel twipsPerPixel() const { return m_twips; }
    QRect cellGeometry(int index) const;
    QColor cellColour(int index) const;

    void setOutlined(std::optional<EntryRange> range);
    void setHatched(const EntrySet& entries);
    void setDotted(const EntrySet& entries);
    std::optional<EntryRange> outlined() const { return m_outlined; }
    const EntrySet& hatched() const { return m_hatched; }
    const EntrySet& dotted() const { return m_dotted; }

signals:
    // A click of the left button, as a label reports it, with the keys held.
    void cellClicked(int index, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layOut();
    std::optional<int> cellAt(QPoint point) const;

    int m_pitchTwips;
    TwipsPerPixel m_twips = screenTwipsPerPixel();
    std::array<QLabel*, 256> m_cells{};
    QWidget* m_marks; // above the cells
    std::optional<EntryRange> m_outlined;
    EntrySet m_hatched;
    EntrySet m_dotted;
};

} // namespace brantel
