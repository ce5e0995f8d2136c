#include "frmPalToolbar.h"

#include "colour_grid.h"
#include "platform/caption_room.h"
#include "platform/window_kinds.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace brantel {

namespace {

constexpr int kInnerWidthTwips = 1920;
constexpr int kInnerHeightTwips = 1935;
constexpr int kCellPitchTwips = 120;
// The widest the caption makes the window, in grid widths.
constexpr int kWidestInGrids = 3;

// Two lines, black outside white, that show on any colour; clicks go through to the grid.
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
    : QWidget(parent, Qt::Tool), m_state(s), m_grid(new ColourGrid(kCellPitchTwips, this)),
      m_outline(new CellOutline(m_grid))
{
    makeToolWindow(*this, Border::Fixed);
    setObjectName(QStringLiteral("frmPalToolbar"));
    setWindowTitle(tr("Palette"));
    connect(m_grid, &ColourGrid::cellClicked, this, &frmPalToolbar::cellClicked);
    layOut();
}

void frmPalToolbar::repaintCells()
{
    m_grid->setColours(m_state.PaletteTable);
    setWindowTitle(tr("Palette (%1)").arg(QFileInfo(m_state.PalettePath).fileName()));
    const QString reason = paletteReasonOf(m_state);
    setToolTip(reason.isEmpty() ? QString() : tr("%1: %2").arg(m_state.PalettePath, reason));
    layOut();
}

void frmPalToolbar::outlineEntry(std::optional<int> index)
{
    m_outlined = index;
    m_outline->setVisible(index.has_value());
    if (!index)
        return;
    m_outline->setGeometry(m_grid->cellGeometry(*index).adjusted(-1, -1, 1, 1));
    m_outline->raise();
}

void frmPalToolbar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit escapePressed();
    QWidget::keyPressEvent(event);
}

void frmPalToolbar::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void frmPalToolbar::setTwipsPerPixel(TwipsPerPixel twips)
{
    m_grid->setTwipsPerPixel(twips);
    layOut();
}

// On showing too: a window manager need not make a tool window the active one as it comes
// up, and the palettes read while the window was hidden would not show.
bool frmPalToolbar::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        repaintCells();
    return QWidget::event(event);
}

// As wide as the caption needs, up to a few grids; the grid in the middle.
void frmPalToolbar::layOut()
{
    const TwipsPerPixel twips = m_grid->twipsPerPixel();
    const int gridWidth = twipsToPixels(kInnerWidthTwips, twips.x);
    const int width =
        std::clamp(captionRoom(*this, windowTitle()), gridWidth, kWidestInGrids * gridWidth);
    setFixedSize(width, twipsToPixels(kInnerHeightTwips, twips.y));
    m_grid->move((width - gridWidth) / 2, 0);
    outlineEntry(m_outlined);
}

} // namespace brantel
