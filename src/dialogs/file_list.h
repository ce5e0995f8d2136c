#pragma once
// The file list of the file browse dialog: the names in one folder that match a pattern,
// hidden files left out.

#include <QListView>

class QStringListModel;

namespace brantel {

class FileList : public QListView {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    void setFolder(const QString& folder);
    // An empty pattern lists every file. Matching ignores letter case, as the file
    // systems the game comes from do.
    void setPattern(const QString& pattern);
    // The selected name, or empty when none is selected.
    QString selectedName() const;

signals:
    // A click on a name, or a move to one with the keyboard.
    void fileChosen();

private:
    void refill();

    QStringListModel* m_names;
    QString m_folder;
    QString m_pattern;
};

} // namespace brantel
