#include "colour_grid.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace brantel {

namespace {

constexpr int kPitchTwips = 240;
constexpr int kCellTwips = 255;

} // namespace

ColourGrid::ColourGrid(QWidget* parent) : QWidget(parent)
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
    QLabel* cell = m_cells[std::size_t(index)];
    QPalette colours = cell->palette();
    colours.setColor(QPalette::Window, QColor(entry.Red, entry.Green, entry.Blue));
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

// Where neighbours overlap, the later cell lies on top, as it is drawn.
void ColourGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    for (int i = int(m_cells.size()) - 1; i >= 0; --i) {
        if (m_cells[std::size_t(i)]->geometry().contains(point)) {
            emit cellClicked(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void ColourGrid::layOut()
{
    const int width = twipsToPixels(kCellTwips, m_twips.x);
    const int height = twipsToPixels(kCellTwips, m_twips.y);
    for (int i = 0; i < int(m_cells.size()); ++i) {
        m_cells[std::size_t(i)]->setGeometry(twipsToPixels(kPitchTwips * (i % 16), m_twips.x),
                                             twipsToPixels(kPitchTwips * (i / 16), m_twips.y),
                                             width, height);
    }
    setFixedSize(m_cells.back()->geometry().bottomRight().x() + 1,
                 m_cells.back()->geometry().bottomRight().y() + 1);
}

} // namespace brantel
