#include "frmSave.h"

#include "ui_frmSave.h"

#include <QDir>
#include <QShowEvent>

namespace brantel {

frmSave::frmSave(State& s, QWidget* parent)
    : BrowseDialog(parent), m_state(s), m_ui(std::make_unique<Ui::frmSave>())
{
    m_ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    linkDriveToFolders(m_ui->Drive1, m_ui->Dir1);
    connect(m_ui->Dir1, &FolderList::folderOpened, m_ui->File1, &FileList::setFolder);
    m_ui->Dir1->openFolder(QDir::currentPath());
    connect(m_ui->File1, &FileList::fileChosen, m_ui->txtFilename,
            [this] { m_ui->txtFilename->setText(m_ui->File1->selectedName()); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmSave::handBackName);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmSave::reject);
}

frmSave::~frmSave() = default;

void frmSave::reject()
{
    m_state.BrowsePath.clear();
    m_state.BrowseFile.clear();
    BrowseDialog::reject();
}

void frmSave::showEvent(QShowEvent* event)
{
    BrowseDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void frmSave::activate()
{
    if (!m_state.BrowsePath.isEmpty())
        m_ui->Dir1->openFolder(folderPart(m_state.BrowsePath));
    m_ui->File1->setPattern(m_state.BrowsePattern);
    m_ui->txtFilename->setFocus();
    m_ui->txtFilename->selectAll();
}

// An empty name leaves the dialog open.
void frmSave::handBackName()
{
    if (m_ui->txtFilename->text().isEmpty())
        return;
    m_state.BrowsePath = m_ui->Dir1->folder();
    m_state.BrowseFile = m_ui->txtFilename->text();
    accept();
}

} // namespace brantel
