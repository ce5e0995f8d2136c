/*
 * Lets the user choose a folder, with BrowsePath as both the starting point and the answer.
 * Showing the dialog opens that folder in Dir1, OK stores the open folder and reject() empties the
 * path.
 */
#include "frmBrowse.h"

#include "platform/fixed_dialog.h"
#include "ui_frmBrowse.h"

#include <QDir>
#include <QShowEvent>

namespace brantel {

frmBrowse::frmBrowse(State& s, QWidget* parent)
    : BrowseDialog(parent), m_state(s), m_ui(std::make_unique<Ui::frmBrowse>())
{
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    // Linked before the first openFolder(), so that its folderOpened already sets the drive list.
    linkDriveToFolders(m_ui->Drive1, m_ui->Dir1);
    m_ui->Dir1->openFolder(QDir::currentPath());
    connect(m_ui->OKButton, &QPushButton::clicked, this, &frmBrowse::handBackFolder);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &frmBrowse::reject);
}

frmBrowse::~frmBrowse() = default;

void frmBrowse::reject()
{
    m_state.BrowsePath.clear();
    BrowseDialog::reject();
}

// Activation: an empty BrowsePath leaves the lists where the last use left them.
void frmBrowse::showEvent(QShowEvent* event)
{
    BrowseDialog::showEvent(event);
    if (!event->spontaneous() && !m_state.BrowsePath.isEmpty())
        m_ui->Dir1->openFolder(m_state.BrowsePath);
}

void frmBrowse::handBackFolder()
{
    // The folder that is open, not a sub-folder that is merely highlighted.
    m_state.BrowsePath = m_ui->Dir1->folder();
    accept();
}

} // namespace brantel
