/*
 * Lays out thumbnails in a grid of equal cells and reports when the ones in view may have changed.
 * Scrolling and relayout both start a zero-interval single-shot timer, so a burst of them ends in
 * one visibleChanged from the event loop, after which visibleIndexes gives the new set.
 */
#include "thumbnail_sheet.h"

#include "thumbnail_delegate.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace brantel {

ThumbnailSheet::ThumbnailSheet(QWidget* parent)
    : QListView(parent), m_delegate(new ThumbnailDelegate(this))
{
    setItemDelegate(m_delegate);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps a sheet of thousands quick to lay out and scroll.
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The grid needs a real size from the start: visibleIndexes steps by gridSize, and its loops
    // would not advance without one.
    setSide(128);
    m_visibleChanged.setSingleShot(true);
    m_visibleChanged.setInterval(0);
    connect(&m_visibleChanged, &QTimer::timeout, this, &ThumbnailSheet::visibleChanged);
    connect(this, &QListView::doubleClicked, this, &ThumbnailSheet::chosen);
}

void ThumbnailSheet::setSide(int side)
{
    m_delegate->setSide(side);
    const QSize cell = m_delegate->cellSize(fontMetrics());
    setGridSize(cell);
    verticalScrollBar()->setSingleStep(cell.height() / 4);
}

QModelIndexList ThumbnailSheet::visibleIndexes() const
{
    QModelIndexList shown;
    const QRect area = viewport()->rect();
    const QSize cell = gridSize();
    // Probes one point per cell, the last line clamped to the bottom edge to catch a row partly in
    // view. With a height of 250 and cells 100 high, y runs 0, 100, 200 and 300, the last probed
    // at 249.
    for (int y = area.top(); y <= area.bottom() + cell.height() - 1; y += cell.height()) {
        for (int x = area.left(); x <= area.right(); x += cell.width()) {
            const QModelIndex index =
                indexAt(QPoint(x, std::min(y, area.bottom())) + QPoint(cell.width() / 2, 0));
            // Two probes can hit the same item, as 200 and 249 do when the sheet is not scrolled.
            if (index.isValid() && !shown.contains(index))
                shown.append(index);
        }
    }
    return shown;
}

void ThumbnailSheet::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        emit chosen(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

void ThumbnailSheet::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    m_visibleChanged.start();
}

void ThumbnailSheet::updateGeometries()
{
    QListView::updateGeometries();
    m_visibleChanged.start();
}

} // namespace brantel
