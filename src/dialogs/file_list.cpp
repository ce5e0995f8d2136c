/*
 * Shows the names that fileNamesMatching() returns for the current folder and pattern, and reports
 * choices through fileChosen. setFolder() rereads the folder even when it is the same one, while
 * setPattern() does so only when the pattern changes.
 */
#include "file_list.h"

#include "platform/folder_listing.h"

#include <QStringListModel>

namespace brantel {

FileList::FileList(QWidget* parent) : QListView(parent), m_names(new QStringListModel(this))
{
    setModel(m_names);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    // Needed beside the selection signal below, because clicking the name already selected changes
    // no selection. A click on another name emits fileChosen twice, so receivers must put up with
    // repeats.
    connect(this, &QListView::clicked, this, &FileList::fileChosen);
    // Not currentChanged: focus alone makes the first name current.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                // A change that only deselects arrives with an empty selection and is no choice.
                if (!selected.isEmpty())
                    emit fileChosen();
            });
}

void FileList::setFolder(const QString& folder)
{
    m_folder = folder;
    refill();
}

void FileList::setPattern(const QString& pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    refill();
}

QString FileList::selectedName() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

void FileList::refill()
{
    // The pattern may be set before a folder is.
    if (m_folder.isEmpty()) {
        m_names->setStringList({});
        return;
    }
    // Empty parts are dropped: "*.a;;*.b" gives the two filters "*.a" and "*.b".
    const QStringList filters = m_pattern.isEmpty() ? QStringList{QStringLiteral("*")}
                                                    : m_pattern.split(u';', Qt::SkipEmptyParts);
    m_names->setStringList(fileNamesMatching(m_folder, filters));
}

} // namespace brantel
