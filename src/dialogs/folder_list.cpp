/*
 * Shows the open folder's ancestors and its sub-folders as one flat, indented list whose items
 * carry their path and depth in data roles. openFolder does the work: it resolves the path,
 * rebuilds the model and emits folderOpened, which the drive and file lists follow. Double click
 * and Enter arrive there through openEntry. m_folder is set only in openFolder, so moving the
 * highlight does not change folder().
 */
#include "folder_list.h"

#include "platform/folder_listing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>

namespace brantel {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 12;

// Climbs from the cleaned path until a directory is found: with only /a present, /a/b/c gives /a.
// A path to a file gives the folder holding it. Empty for a relative path or when not even the
// root is there.
QString nearestExistingFolder(const QString& path)
{
    if (!QDir::isAbsolutePath(path))
        return {};
    QString folder = QDir::cleanPath(path);
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        // A root is its own parent, so without this test a missing root would loop for ever.
        if (parent == folder)
            return {};
        folder = parent;
    }
    return folder;
}

// The folder and the folders above it, root first.
QStringList foldersDownTo(const QString& folder)
{
    QStringList chain;
    for (QString f = folder;;) {
        // Going upwards and prepending turns /a/b into /, /a, /a/b.
        chain.prepend(f);
        const QString parent = QFileInfo(f).absolutePath();
        if (QFileInfo(f).isRoot() || parent == f)
            return chain;
        f = parent;
    }
}

// A root has an empty fileName(), so it is shown by its whole path.
QString displayName(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isRoot() ? folder : info.fileName();
}

// The item has no owner until appendRows hands it to the model.
QStandardItem* entry(const QString& text, const QString& path, const QIcon& icon, int depth)
{
    auto* item = new QStandardItem(icon, text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    item->setData(path, kPathRole);
    item->setData(depth, kDepthRole);
    return item;
}

// `chain` is the open folder and the folders above it, root first; below them come its
// sub-folders, a step further in. Names only: the sub-folders come from one directory
// listing, no file is opened. The style makes each icon once: a folder may hold thousands.
QList<QStandardItem*> entriesOf(const QStringList& chain)
{
    const QIcon open = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    QList<QStandardItem*> entries;
    // The depth is the number of entries already made: /, /a and /a/b get 0, 1 and 2, and the
    // sub-folders below all get 3.
    for (const QString& folder : chain)
        entries.append(entry(displayName(folder), folder, open, int(entries.size())));
    QStringList below = subFolderNames(chain.last());
    below.sort(Qt::CaseInsensitive);
    for (const QString& name : below)
        entries.append(entry(name, QDir(chain.last()).filePath(name), closed, int(chain.size())));
    return entries;
}

class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the left edge moves: depth 3 starts 36 pixels in.
        option->rect.adjust(index.data(kDepthRole).toInt() * kIndentPixels, 0, 0, 0);
    }
};

} // namespace

FolderList::FolderList(QWidget* parent) : QListView(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    connect(this, &QListView::doubleClicked, this, &FolderList::openEntry);
}

void FolderList::openFolder(const QString& path)
{
    // When nothing on the path exists, the list, m_folder and the listeners are left as they were.
    const QString folder = nearestExistingFolder(path);
    if (folder.isEmpty())
        return;
    const QStringList chain = foldersDownTo(folder);
    // Set before the signal, so a receiver that calls folder() gets the new folder.
    m_folder = folder;
    m_model->clear();
    m_model->invisibleRootItem()->appendRows(entriesOf(chain));
    // The open folder is the last of the chain: three folders put it in row 2.
    setCurrentIndex(m_model->index(int(chain.size()) - 1, 0));
    emit folderOpened(folder);
}

QString FolderList::folder() const
{
    return m_folder;
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    // Enter on the open folder itself goes on to the dialog's default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid() &&
        currentIndex().data(kPathRole).toString() != m_folder) {
        openEntry(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

void FolderList::openEntry(const QModelIndex& index)
{
    // The path is copied out first, because openFolder clears the model and with it the item
    // behind index.
    openFolder(index.data(kPathRole).toString());
}

} // namespace brantel
