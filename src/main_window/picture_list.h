#pragma once
// The main window's picture list (filSource): the "*.bmp" files of one folder with
// extended selection. Its click action is a user's action: one per click or keyboard
// move, never for a change made from code.

#include <QListView>
#include <QStringListModel>

namespace brantel {

// The names the list shows for `folder`: its visible "*.bmp" files, sorted.
QStringList pictureNamesIn(const QString& folder);

enum class FolderShown { Listed, Missing, Unreadable };

class PictureList : public QListView {
    Q_OBJECT

public:
    explicit PictureList(QWidget* parent = nullptr);

    // Lists the visible "*.bmp" files of `folder`, nothing selected. A folder that does
    // not exist (a path still being typed) leaves the list on the folder it showed; one
    // that cannot be read is shown empty.
    FolderShown showFolder(const QString& folder);
    // The folder as it was given, so that paths are formed from the same text.
    QString folder() const { return m_folder; }

    // Every name listed, in list order.
    QStringList names() const { return m_names.stringList(); }
    // The entry that has the focus; it need not be selected.
    QString currentName() const { return currentIndex().data().toString(); }
    // The selected entries' names in list order.
    QStringList selectedNames() const;
    // Selects exactly these entries, the first of them current and in view, as clicks would.
    void selectNames(const QStringList& names);

signals:
    void userClicked();
    void userDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOutNow();

    QStringListModel m_names;
    QString m_folder;
    bool m_pressed = false;
};

} // namespace brantel
