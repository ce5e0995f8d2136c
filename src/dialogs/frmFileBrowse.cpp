/*
 * Lets the user pick one file: the base class runs the drive, folder and file lists, while this
 * code ties OK to a choice in the file list and passes the selected name to handBack.
 */
#include "frmFileBrowse.h"

#include "platform/fixed_dialog.h"
#include "ui_frmFileBrowse.h"

namespace brantel {

frmFileBrowse::frmFileBrowse(State& s, QWidget* parent)
    : FileBrowseDialog(s, parent), m_ui(std::make_unique<Ui::frmFileBrowse>())
{
    // Must come first: it creates the widgets used below.
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    setUpLists(m_ui->Drive1, m_ui->Dir1, m_ui->File1);
    connect(m_ui->File1, &FileList::fileChosen, m_ui->cmdOK,
            [this] { m_ui->cmdOK->setEnabled(true); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this,
            [this] { handBack(m_ui->File1->selectedName()); });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmFileBrowse::reject);
}

frmFileBrowse::~frmFileBrowse() = default;

// A current name makes OK wait for a click in the file list.
void frmFileBrowse::activate()
{
    if (!m_state.BrowseFile.isEmpty())
        m_ui->cmdOK->setEnabled(false);
    openAtBrowsePath();
}

} // namespace brantel
