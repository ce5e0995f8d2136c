/*
 * Draws a palette as 16 cells to a row and reports which cell a left click hit. Each cell is a
 * child label that holds its entry's colour, and a transparent widget over them all paints the
 * hatching, dots and outline. That widget keeps no state: it reads colours, geometry and marked
 * entries back from the grid on each paint, so the grid's setters store the new value and ask it
 * to repaint. Sizes are kept in twips and turned into pixels whenever the cells are laid out.
 */
#include "colour_grid.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace brantel {

namespace {

constexpr int kEditorPitchTwips = 240;
constexpr int kBorderTwips = 15;

// Black on light colours, white on dark ones, so that a mark shows on any entry.
QColor contrastingTo(const QColor& colour)
{
    // qGray weights green most and blue least: pure yellow gives 215 and a black mark, pure green
    // 127 and so still a white one.
    return qGray(colour.rgb()) >= 128 ? Qt::black : Qt::white;
}

// The marks, drawn over the cells; clicks pass through to the grid.
class GridMarks : public QWidget {
public:
    explicit GridMarks(ColourGrid& grid) : QWidget(&grid), m_grid(grid)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int i = 0; i < 256; ++i) {
            const QRect inside = m_grid.cellGeometry(i).adjusted(1, 1, -1, -1);
            const QColor mark = contrastingTo(m_grid.cellColour(i));
            if (m_grid.hatched()[std::size_t(i)])
                painter.fillRect(inside, QBrush(mark, Qt::BDiagPattern));
            if (m_grid.dotted()[std::size_t(i)])
                dot(painter, inside, mark);
        }
        if (const std::optional<EntryRange> range = m_grid.outlined())
            outline(painter, *range);
    }

private:
    static void dot(QPainter& painter, const QRect& inside, const QColor& mark)
    {
        // A cell 17 pixels wide is 15 inside its border and gets a dot of 5; the floor of 3 keeps
        // the dot visible in small cells.
        const int size = std::max(inside.width() / 3, 3);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        painter.drawEllipse(QRect(QPoint(), QSize(size, size))
                                .translated(inside.center() - QPoint(size / 2, size / 2)));
        painter.restore();
    }

    // One line around the whole run, dark with a light core, over the cells' borders.
    void outline(QPainter& painter, EntryRange range) const
    {
        QRegion cells;
        for (int i = range.first; i <= range.last; ++i)
            cells += m_grid.cellGeometry(i);
        QPainterPath path;
        path.addRegion(cells);
        // The region reaches the path as separate rectangles; simplifying drops the edges between
        // them, which would otherwise be drawn as lines inside the run.
        path = path.simplified();
        painter.save();
        painter.setBrush(Qt::NoBrush);
        // The wide black line must come first: the white one then covers only its middle.
        painter.setPen(QPen(Qt::black, 3));
        painter.drawPath(path);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawPath(path);
        painter.restore();
    }

    ColourGrid& m_grid;
};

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
    // Created after the cells so that it stacks above them, and before layOut(), which sizes it.
    m_marks = new GridMarks(*this);
    layOut();
}

void ColourGrid::setColours(const Palette& palette)
{
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const PaletteEntry& entry = palette[i];
        QPalette colours = m_cells[i]->palette();
        colours.setColor(QPalette::Window, QColor(entry.Red, entry.Green, entry.Blue));
        // A plain frame is drawn in the WindowText colour, so this keeps the cell borders black.
        colours.setColor(QPalette::WindowText, Qt::black);
        m_cells[i]->setPalette(colours);
    }
    // The marks take black or white from the cell colours, so they are repainted too.
    m_marks->update();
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

QColor ColourGrid::cellColour(int index) const
{
    return m_cells[std::size_t(index)]->palette().color(QPalette::Window);
}

void ColourGrid::setOutlined(std::optional<EntryRange> range)
{
    m_outlined = range;
    m_marks->update();
}

void ColourGrid::setHatched(const EntrySet& entries)
{
    m_hatched = entries;
    m_marks->update();
}

void ColourGrid::setDotted(const EntrySet& entries)
{
    m_dotted = entries;
    m_marks->update();
}

void ColourGrid::mousePressEvent(QMouseEvent* event)
{
    const std::optional<int> cell = cellAt(event->position().toPoint());
    if (cell && event->button() == Qt::LeftButton)
        emit cellClicked(*cell, event->modifiers());
    else
        QWidget::mousePressEvent(event);
}

// Where neighbours overlap, the later cell lies on top, as it is drawn.
std::optional<int> ColourGrid::cellAt(QPoint point) const
{
    // With cells 17 pixels wide and 16 apart, x = 16 lies in both cell 0 and cell 1; searching
    // from the end gives 1.
    for (int i = int(m_cells.size()) - 1; i >= 0; --i) {
        if (cellGeometry(i).contains(point))
            return i;
    }
    return std::nullopt;
}

void ColourGrid::layOut()
{
    // The extra border width makes neighbours overlap, so that they share one border line instead
    // of showing two.
    const int cellTwips = m_pitchTwips + kBorderTwips;
    const int width = twipsToPixels(cellTwips, m_twips.x);
    const int height = twipsToPixels(cellTwips, m_twips.y);
    for (int i = 0; i < int(m_cells.size()); ++i) {
        // Entry 35 is in column 3, row 2. Its left edge is converted from the whole 720 twips, so
        // rounding does not add up from cell to cell.
        m_cells[std::size_t(i)]->setGeometry(twipsToPixels(m_pitchTwips * (i % 16), m_twips.x),
                                             twipsToPixels(m_pitchTwips * (i / 16), m_twips.y),
                                             width, height);
    }
    setFixedSize(QRect(QPoint(), m_cells.back()->geometry().bottomRight()).size());
    // Sharing the grid's origin lets the marks use cellGeometry() unshifted.
    m_marks->setGeometry(rect());
}

} // namespace brantel
