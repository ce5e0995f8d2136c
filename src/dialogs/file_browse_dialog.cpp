#include "file_browse_dialog.h"

#include "drive_list.h"
#include "file_list.h"
#include "folder_list.h"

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

void FileBrowseDialog::reject()
{
    m_state.BrowsePath.clear();
    m_state.BrowseFile.clear();
    BrowseDialog::reject();
}

void FileBrowseDialog::setUpLists(DriveList* drives, FolderList* folders, FileList* files)
{
    m_folders = folders;
    m_files = files;
    linkDriveToFolders(drives, folders);
    connect(folders, &FolderList::folderOpened, files, &FileList::setFolder);
    folders->openFolder(QDir::currentPath());
}

void FileBrowseDialog::openAtBrowsePath()
{
    if (!m_state.BrowsePath.isEmpty())
        m_folders->openFolder(folderPart(m_state.BrowsePath));
    m_files->setPattern(m_state.BrowsePattern);
}

void FileBrowseDialog::handBack(const QString& fileName)
{
    m_state.BrowsePath = m_folders->folder();
    m_state.BrowseFile = fileName;
    accept();
}

void FileBrowseDialog::showEvent(QShowEvent* event)
{
    BrowseDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

} // namespace brantel
