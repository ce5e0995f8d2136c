#include "frmSave.h"

#include "platform/fixed_dialog.h"
#include "ui_frmSave.h"

namespace brantel {

frmSave::frmSave(State& s, QWidget* parent)
    : FileBrowseDialog(s, parent), m_ui(std::make_unique<Ui::frmSave>())
{
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    setUpLists(m_ui->Drive1, m_ui->Dir1, m_ui->File1);
    connect(m_ui->File1, &FileList::fileChosen, m_ui->txtFilename,
            [this] { m_ui->txtFilename->setText(m_ui->File1->selectedName()); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmSave::handBackName);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmSave::reject);
}

frmSave::~frmSave() = default;

// The name box starts empty: a name kept from the last use would let Enter replace the file
// saved then without the user typing its name again.
void frmSave::activate()
{
    openAtBrowsePath();
    m_ui->txtFilename->clear();
    m_ui->txtFilename->setFocus();
}

// An empty name leaves the dialog open.
void frmSave::handBackName()
{
    if (!m_ui->txtFilename->text().isEmpty())
        handBack(m_ui->txtFilename->text());
}

} // namespace brantel
