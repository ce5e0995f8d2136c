#pragma once
// The folder list of the browse dialogs: the open folder's path from its root down, then
// its sub-folders. A double click or Enter opens the highlighted folder; the open folder
// is the one whose sub-folders are listed, not merely a highlighted entry.

#include <QListView>

class QStandardItemModel;

namespace brantel {

class FolderList : public QListView {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    // Opens `path`, or the nearest folder above it that exists. A path that is not
    // absolute changes nothing.
    void openFolder(const QString& path);
    QString folder() const;

signals:
    void folderOpened(const QString& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openEntry(const QModelIndex& index);

    QStandardItemModel* m_model;
    QString m_folder;
};

} // namespace brantel
