#pragma once
// The drive list of the browse dialogs: the mounted volumes. Each remembers the folder
// last open on it, which is where the folder list goes when the user picks that drive.

#include <QComboBox>
#include <QHash>

namespace brantel {

class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // Lists these volume roots; the list starts with the mounted volumes and reads them
    // again whenever it drops down.
    void setVolumes(const QStringList& roots);
    // Shows the volume that holds `folder` and makes `folder` its current folder.
    void followFolder(const QString& folder);

signals:
    // The user picked a drive that is ready: its current folder.
    void folderChosen(const QString& folder);

protected:
    void showPopup() override;

private:
    void pick(int index);

    QHash<QString, QString> m_currentFolders;
    QString m_shownRoot;
};

} // namespace brantel
