#include "picture_list.h"

#include "platform/folder_listing.h"

#include <QDir>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace brantel {

QStringList pictureNamesIn(const QString& folder)
{
    return fileNamesMatching(folder, {QStringLiteral("*.bmp")});
}

PictureList::PictureList(QWidget* parent) : QListView(parent)
{
    setModel(&m_names);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps a folder of many thousand pictures quick to list and scroll.
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
}

FolderShown PictureList::showFolder(const QString& folder)
{
    const QDir dir(folder);
    // QDir takes an empty path for the working directory, which exists, so an empty text is tested
    // on its own.
    if (folder.isEmpty() || !dir.exists())
        return FolderShown::Missing;
    // Taken over before the read check: an unreadable folder counts as the one on show, while a
    // missing one changes neither the folder nor the names.
    m_folder = folder;
    if (!canListFolder(folder)) {
        m_names.setStringList({});
        return FolderShown::Unreadable;
    }
    m_names.setStringList(pictureNamesIn(folder));
    return FolderShown::Listed;
}

QStringList PictureList::selectedNames() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    // selectedRows need not follow list order: picking row 7 and then row 2 can give 7, 2, which
    // becomes 2, 7 here.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList names;
    names.reserve(rows.size());
    for (const QModelIndex& row : rows)
        names.append(row.data().toString());
    return names;
}

void PictureList::selectNames(const QStringList& names)
{
    const QStringList listed = m_names.stringList();
    QHash<QString, int> rowOf;
    rowOf.reserve(listed.size());
    for (int i = 0; i < listed.size(); ++i)
        rowOf.insert(listed[i], i);
    QItemSelection selection;
    QModelIndex first;
    for (const QString& name : names) {
        const auto found = rowOf.constFind(name);
        if (found == rowOf.cend())
            continue;
        const QModelIndex row = m_names.index(*found);
        selection.select(row, row);
        if (!first.isValid())
            first = row;
    }
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    layOutNow();
    scrollTo(first);
}

// A list still laid out in batches does not yet know where its later rows stand.
void PictureList::layOutNow()
{
    const LayoutMode mode = layoutMode();
    setLayoutMode(SinglePass);
    doItemsLayout();
    setLayoutMode(mode);
}

// The selection is complete only on release: a press on a selected entry may start a drag.
void PictureList::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureList::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    if (m_pressed && event->button() == Qt::LeftButton) {
        m_pressed = false;
        emit userClicked();
    }
}

// The click action runs first, once for the pair: on the first release, or here when the
// pair came without one.
void PictureList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Press, release, double click, release: the first release has cleared the flag, so nothing is
    // emitted here, and the last release finds it still clear.
    if (std::exchange(m_pressed, false))
        emit userClicked();
    if (indexAt(event->position().toPoint()).isValid())
        emit userDoubleClicked();
}

void PictureList::keyPressEvent(QKeyEvent* event)
{
    // The state before and after is compared instead of the key, so Up on the first entry, which
    // moves nothing, stays silent.
    const QModelIndex currentBefore = currentIndex();
    const QItemSelection selectionBefore = selectionModel()->selection();
    QListView::keyPressEvent(event);
    if (currentIndex() != currentBefore || selectionModel()->selection() != selectionBefore)
        emit userClicked();
}

} // namespace brantel
