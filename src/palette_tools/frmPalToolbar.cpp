#include "frmPalToolbar.h"

#include <QEvent>
#include <QLabel>

namespace brantel {

namespace {

constexpr int kInnerWidthTwips = 1920;
constexpr int kInnerHeightTwips = 1935;
// Cells are one border wider than their pitch, so that neighbours share a border line.
constexpr int kCellPitchTwips = 120;
constexpr int kCellSizeTwips = 135;

QLabel* newCell(QWidget* parent)
{
    auto* cell = new QLabel(parent);
    cell->setObjectName(QStringLiteral("palette1"));
    cell->setFrameStyle(QFrame::Box | QFrame::Plain);
    cell->setAutoFillBackground(true);
    return cell;
}

void setCellColour(QLabel* cell, const PaletteEntry& entry)
{
    QPalette colours = cell->palette();
    colours.setColor(QPalette::Window, QColor(entry.Red, entry.Green, entry.Blue));
    colours.setColor(QPalette::WindowText, Qt::black);
    cell->setPalette(colours);
}

// The part after the last separator: empty for an empty path or one ending in a separator.
QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

frmPalToolbar::frmPalToolbar(State& s, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(s)
{
    setObjectName(QStringLiteral("frmPalToolbar"));
    setWindowTitle(tr("Palette"));
    for (QLabel*& cell : m_cells)
        cell = newCell(this);
    layOut();
}

void frmPalToolbar::repaintCells()
{
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        setCellColour(m_cells[i], m_state.PaletteTable[i]);
    setWindowTitle(tr("Palette (%1)").arg(fileNameOf(m_state.PalettePath)));
}

void frmPalToolbar::setTwipsPerPixel(TwipsPerPixel twips)
{
    m_twips = twips;
    layOut();
}

bool frmPalToolbar::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        repaintCells();
    return QWidget::event(event);
}

void frmPalToolbar::layOut()
{
    setFixedSize(twipsToPixels(kInnerWidthTwips, m_twips.x),
                 twipsToPixels(kInnerHeightTwips, m_twips.y));
    const int cellWidth = twipsToPixels(kCellSizeTwips, m_twips.x);
    const int cellHeight = twipsToPixels(kCellSizeTwips, m_twips.y);
    for (int i = 0; i < int(m_cells.size()); ++i) {
        const int column = i % 16;
        const int row = i / 16;
        m_cells[i]->setGeometry(twipsToPixels(kCellPitchTwips * column, m_twips.x),
                                twipsToPixels(kCellPitchTwips * row, m_twips.y), cellWidth,
                                cellHeight);
    }
}

} // namespace brantel
