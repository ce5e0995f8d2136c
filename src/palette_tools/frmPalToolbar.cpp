#include "frmPalToolbar.h"

#include "platform/window_kinds.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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

// Two lines, black outside white, that show on any colour; clicks go through to the cell.
class CellOutline : public QWidget {
public:
    explicit CellOutline(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("outline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

} // namespace

frmPalToolbar::frmPalToolbar(State& s, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_state(s), m_outline(nullptr)
{
    makeToolWindow(*this, Border::Fixed);
    setObjectName(QStringLiteral("frmPalToolbar"));
    setWindowTitle(tr("Palette"));
    for (QLabel*& cell : m_cells)
        cell = newCell(this);
    m_outline = new CellOutline(this);
    layOut();
}

void frmPalToolbar::repaintCells()
{
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        setCellColour(m_cells[i], m_state.PaletteTable[i]);
    setWindowTitle(tr("Palette (%1)").arg(fileNameOf(m_state.PalettePath)));
}

void frmPalToolbar::outlineEntry(std::optional<int> index)
{
    m_outlined = index;
    m_outline->setVisible(index.has_value());
    if (!index)
        return;
    m_outline->setGeometry(m_cells[std::size_t(*index)]->geometry().adjusted(-1, -1, 1, 1));
    m_outline->raise();
}

void frmPalToolbar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<int> cell = cellAt(event->position().toPoint()))
            emit cellClicked(*cell);
    }
    QWidget::mousePressEvent(event);
}

void frmPalToolbar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit escapePressed();
    QWidget::keyPressEvent(event);
}

// Neighbouring cells share a border line; the later cell lies on top of it.
std::optional<int> frmPalToolbar::cellAt(QPoint point) const
{
    for (int i = int(m_cells.size()) - 1; i >= 0; --i) {
        if (m_cells[std::size_t(i)]->geometry().contains(point))
            return i;
    }
    return std::nullopt;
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
    outlineEntry(m_outlined);
}

} // namespace brantel
