#pragma once
// The About window: the product, its version, the release, who wrote it and where to
// report a problem, and the readme. Shown modeless and without an owner; closing it
// deletes it, so the next opening makes it again.

#include "engine/host.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace brantel {

class DocumentLauncher;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    frmAbout(Host& host, QString readmePath, DocumentLauncher& launcher, QWidget* parent = nullptr);
    ~frmAbout() override;

private:
    void openReadme();

    Host& m_host;
    const QString m_readmePath;
    DocumentLauncher& m_launcher;
    std::unique_ptr<Ui::frmAbout> m_ui;
};

} // namespace brantel
