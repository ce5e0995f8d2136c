#include "frmBrowse.h"

#include "platform/fixed_dialog.h"
#include "ui_frmBrowse.h"

namespace brantel {

frmBrowse::frmBrowse(State& s, QWidget* parent)
    : BrowseDialog(s, parent), m_ui(std::make_unique<Ui::frmBrowse>())
{
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    setUpLists(m_ui->Drive1, m_ui->Dir1);
    connect(m_ui->OKButton, &QPushButton::clicked, this, &frmBrowse::handBackFolder);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &frmBrowse::reject);
}

frmBrowse::~frmBrowse() = default;

// An empty BrowsePath leaves the lists where the last use left them.
void frmBrowse::activate()
{
    if (!m_state.BrowsePath.isEmpty())
        m_ui->Dir1->openFolder(m_state.BrowsePath);
}

} // namespace brantel
