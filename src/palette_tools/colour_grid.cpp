/*
 * Places 256 labels in a square from a pitch given in twips, and reports a left click as the index
 * of the entry under it. Construction and a change of twips per pixel run the same layout code.
 * The hit test reads the geometry which that layout gave the labels, so drawing and clicking
 * follow the same rectangles.
 */
#include "colour_grid.h"

#include <QLabel>
#include <QMouseEvent>

namespace brantel {

namespace {

constexpr int kEditorPitchTwips = 240;
constexpr int kBorderTwips = 15;

} // namespace

ColourGrid::ColourGrid(QWidget* parent) : ColourGrid(kEditorPitchTwips, parent) {}

ColourGrid::ColourGrid(int pitchTwips, QWidget* parent) : QWidget(parent), m_pitchTwips(pitchTwips)
{
    for (QLabel*& cell : m_cells) {
        cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("palette1"));
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setAutoFillBackground(true);
        // Clicks go to the grid, which knows the cell's index.
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    layOut();
}

void ColourGrid::setColour(int index, const PaletteEntry& entry)
{
    // The index is not checked: it must lie between 0 and 255.
    QLabel* cell = m_cells[std::size_t(index)];
    QPalette colours = cell->palette();
    colours.setColor(QPalette::Window, QColor(entry.Red, entry.Green, entry.Blue));
    // A plain frame is drawn in the WindowText colour, so this keeps the cell borders black under
    // any theme.
    colours.setColor(QPalette::WindowText, Qt::black);
    cell->setPalette(colours);
}

void ColourGrid::setColours(const Palette& palette)
{
    for (int i = 0; i < int(palette.size()); ++i)
        setColour(i, palette[std::size_t(i)]);
}

void ColourGrid::setTwipsPerPixel(TwipsPerPixel twips)
{
    m_twips = twips;
    layOut();
}

QRect ColourGrid::cellGeometry(int index) const
{
    return m_cells[std::size_t(index)]->geometry();
}

void ColourGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<int> cell = cellAt(event->position().toPoint())) {
            emit cellClicked(*cell);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

// Where neighbours overlap, the later cell lies on top, as it is drawn.
std::optional<int> ColourGrid::cellAt(QPoint point) const
{
    // With cells 16 pixels apart and 17 wide, x = 16 in the top row lies in cells 0 and 1;
    // counting down finds 1.
    for (int i = int(m_cells.size()) - 1; i >= 0; --i) {
        if (cellGeometry(i).contains(point))
            return i;
    }
    return std::nullopt;
}

void ColourGrid::layOut()
{
    const int cellTwips = m_pitchTwips + kBorderTwips;
    const int width = twipsToPixels(cellTwips, m_twips.x);
    const int height = twipsToPixels(cellTwips, m_twips.y);
    for (int i = 0; i < int(m_cells.size()); ++i) {
        // Each position is converted from its full twip offset, so rounding errors do not add up
        // along a row. At pitch 240 and 15 twips per pixel, cell 17 starts at (16, 16) and is 255
        // twips, or 17 pixels, wide.
        m_cells[std::size_t(i)]->setGeometry(twipsToPixels(m_pitchTwips * (i % 16), m_twips.x),
                                             twipsToPixels(m_pitchTwips * (i / 16), m_twips.y),
                                             width, height);
    }
    // bottomRight is the last pixel inside the rectangle, hence the 1: in the same example cell
    // 255 spans 240 to 256, and the grid is 257 pixels wide.
    setFixedSize(m_cells.back()->geometry().bottomRight().x() + 1,
                 m_cells.back()->geometry().bottomRight().y() + 1);
}

} // namespace brantel
