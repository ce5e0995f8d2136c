#include "frmAbout.h"

#include "engine/messages.h"
#include "platform/document_launcher.h"
#include "platform/fixed_dialog.h"
#include "platform/program_version.h"
#include "ui_frmAbout.h"

#include <QFileInfo>

namespace brantel {

namespace {

QString versionText()
{
    return frmAbout::tr("Version %1.%2.%3")
        .arg(programVersion.major)
        .arg(programVersion.minor)
        .arg(programVersion.revision);
}

} // namespace

frmAbout::frmAbout(Host& host, QString readmePath, DocumentLauncher& launcher, QWidget* parent)
    : QDialog(parent), m_host(host), m_readmePath(std::move(readmePath)), m_launcher(launcher),
      m_ui(std::make_unique<Ui::frmAbout>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    m_ui->lblVersion->setText(versionText());
    connect(m_ui->cmdReadme, &QPushButton::clicked, this, &frmAbout::openReadme);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmAbout::close);
}

frmAbout::~frmAbout() = default;

// The desktop's program for text files opens it and the window goes on at once. A missing
// file is pointed out here, since a launched program may fail where nobody sees it.
void frmAbout::openReadme()
{
    const bool exists = QFileInfo(m_readmePath).isFile();
    if (exists && m_launcher.open(m_readmePath))
        return;
    const QString problem = exists ? tr("The Read Me file %1 could not be opened: no program to "
                                        "show text files was found.")
                                   : tr("The Read Me file %1 does not exist.");
    m_host.messageBox(problem.arg(m_readmePath), messages::warningTitle(), MessageButtons::Ok,
                      MessageIcon::Exclamation);
}

} // namespace brantel
