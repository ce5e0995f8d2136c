#pragma once
// Import Edited Pictures: the originals' folder, the edited files and the destination, the
// palette as the main window's options choose it, and at the end what was written and what
// was refused, and why. The engine's import does the work, as for brantel-cli import.

#include "engine/host.h"
#include "engine/import_run.h"
#include "engine/state.h"
#include "result_list/result_list.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class frmImport;
}

namespace brantel {

// Where the dialog starts: the folders the main window shows.
struct ImportFolders {
    QString originals; // the pictures listed
    QString edited;    // where they were converted to
};

class frmImport : public QDialog {
    Q_OBJECT

public:
    frmImport(State& s, Host& host, ImportFolders folders, QWidget* parent = nullptr);
    ~frmImport() override;

private:
    void browseFolder(QLineEdit* box, const QString& caption);
    void addEdited();
    void addEditedFiles(const QStringList& files);
    void removeEdited();
    void browsePalette();
    void paletteChoiceChanged();
    void importPictures();
    ImportRequest request() const;
    QStringList editedFiles() const;
    void showOutcome(const ImportOutcome& outcome);

    std::unique_ptr<Ui::frmImport> m_ui;
    State& m_state;
    Host& m_host;
    QString m_editedFolder;
    ResultList m_results;
};

} // namespace brantel
