#include "frmFileBrowse.h"

#include "platform/fixed_dialog.h"
#include "ui_frmFileBrowse.h"

#include <QDir>
#include <QShowEvent>

namespace brantel {

namespace {

// Everything up to and including the last separator: a folder path without a trailing
// separator names its parent. Empty when there is no separator.
QString folderPart(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

} // namespace

frmFileBrowse::frmFileBrowse(State& s, QWidget* parent)
    : BrowseDialog(parent), m_state(s), m_ui(std::make_unique<Ui::frmFileBrowse>())
{
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    linkDriveToFolders(m_ui->Drive1, m_ui->Dir1);
    connect(m_ui->Dir1, &FolderList::folderOpened, m_ui->File1, &FileList::setFolder);
    m_ui->Dir1->openFolder(QDir::currentPath());
    connect(m_ui->File1, &FileList::fileChosen, m_ui->cmdOK,
            [this] { m_ui->cmdOK->setEnabled(true); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmFileBrowse::handBackFile);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmFileBrowse::reject);
}

frmFileBrowse::~frmFileBrowse() = default;

void frmFileBrowse::reject()
{
    m_state.BrowsePath.clear();
    m_state.BrowseFile.clear();
    BrowseDialog::reject();
}

void frmFileBrowse::showEvent(QShowEvent* event)
{
    BrowseDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void frmFileBrowse::activate()
{
    if (!m_state.BrowseFile.isEmpty())
        m_ui->cmdOK->setEnabled(false);
    if (!m_state.BrowsePath.isEmpty())
        m_ui->Dir1->openFolder(folderPart(m_state.BrowsePath));
    m_ui->File1->setPattern(m_state.BrowsePattern);
}

void frmFileBrowse::handBackFile()
{
    m_state.BrowsePath = m_ui->Dir1->folder();
    m_state.BrowseFile = m_ui->File1->selectedName();
    accept();
}

} // namespace brantel
