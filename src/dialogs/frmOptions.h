#pragma once
// The options dialog: the default source and destination folders and the default palette
// the main window starts with. It stores them in the shared state only; the settings are
// written at shut-down and the main window shows new folders from the next start on.
// Made afresh, from the current values, for each opening.

#include "engine/host.h"
#include "engine/state.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class frmOptions;
}

namespace brantel {

class BrowseDialogs;

class frmOptions : public QDialog {
    Q_OBJECT

public:
    frmOptions(State& s, Host& host, BrowseDialogs& browse, QWidget* parent = nullptr);
    ~frmOptions() override;

private:
    void load();
    void apply();
    void storeAndClose();
    void browseFolder(QLineEdit* filled, const QLineEdit* compared, const QString& caption);
    void browsePalette();
    // True unless both texts are equal and the user answers Cancel to the question.
    bool goOn(const QString& one, const QString& other);
    void showStoredFolders();

    State& m_state;
    Host& m_host;
    BrowseDialogs& m_browse;
    std::unique_ptr<Ui::frmOptions> m_ui;
};

} // namespace brantel
