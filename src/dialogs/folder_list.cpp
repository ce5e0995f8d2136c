#include "folder_list.h"

#include "platform/folder_listing.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace brantel {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 12;

QString nearestExistingFolder(const QString& path)
{
    if (!QDir::isAbsolutePath(path))
        return {};
    QString folder = QDir::cleanPath(path);
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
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
        chain.prepend(f);
        const QString parent = QFileInfo(f).absolutePath();
        if (QFileInfo(f).isRoot() || parent == f)
            return chain;
        f = parent;
    }
}

class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->rect.adjust(index.data(kDepthRole).toInt() * kIndentPixels, 0, 0, 0);
    }
};

} // namespace

// Names only: the sub-folders come from one directory listing, no file is opened.
class FolderListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void open(const QString& folder)
    {
        beginResetModel();
        m_folder = folder;
        m_above = foldersDownTo(folder);
        m_below = subFolderNames(folder);
        m_below.sort(Qt::CaseInsensitive);
        endResetModel();
    }

    QString folder() const { return m_folder; }
    int openRow() const { return int(m_above.size()) - 1; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_above.size() + m_below.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        const bool above = row < m_above.size();
        switch (role) {
        case Qt::DisplayRole:
            return above ? displayName(m_above[row]) : m_below[row - m_above.size()];
        case Qt::DecorationRole:
            return QApplication::style()->standardIcon(above ? QStyle::SP_DirOpenIcon
                                                             : QStyle::SP_DirClosedIcon);
        case kPathRole:
            return above ? m_above[row] : QDir(m_folder).filePath(m_below[row - m_above.size()]);
        case kDepthRole:
            return above ? row : int(m_above.size());
        default:
            return {};
        }
    }

private:
    static QString displayName(const QString& folder)
    {
        const QFileInfo info(folder);
        return info.isRoot() ? folder : info.fileName();
    }

    QString m_folder;
    QStringList m_above;
    QStringList m_below;
};

FolderList::FolderList(QWidget* parent) : QListView(parent), m_model(new FolderListModel(this))
{
    setModel(m_model);
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    connect(this, &QListView::doubleClicked, this, &FolderList::openEntry);
}

void FolderList::openFolder(const QString& path)
{
    const QString folder = nearestExistingFolder(path);
    if (folder.isEmpty())
        return;
    m_model->open(folder);
    setCurrentIndex(m_model->index(m_model->openRow()));
    emit folderOpened(folder);
}

QString FolderList::folder() const
{
    return m_model->folder();
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    // Enter on the open folder itself goes on to the dialog's default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid() && currentIndex().row() != m_model->openRow()) {
        openEntry(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

void FolderList::openEntry(const QModelIndex& index)
{
    openFolder(index.data(kPathRole).toString());
}

} // namespace brantel
