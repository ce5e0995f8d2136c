#include "browse_dialog.h"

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

void BrowseDialog::reject()
{
    m_state.BrowsePath.clear();
    QDialog::reject();
}

// The drive list follows the folder list, and picking a drive moves the folder list.
void BrowseDialog::setUpLists(DriveList* drives, FolderList* folders)
{
    m_folders = folders;
    connect(folders, &FolderList::folderOpened, drives, &DriveList::followFolder);
    connect(drives, &DriveList::folderChosen, folders, &FolderList::openFolder);
    folders->openFolder(QDir::currentPath());
}

void BrowseDialog::handBackFolder()
{
    m_state.BrowsePath = m_folders->folder();
    accept();
}

void BrowseDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void FileBrowseDialog::reject()
{
    m_state.BrowseFile.clear();
    BrowseDialog::reject();
}

void FileBrowseDialog::setUpLists(DriveList* drives, FolderList* folders, FileList* files)
{
    m_files = files;
    connect(folders, &FolderList::folderOpened, files, &FileList::setFolder);
    BrowseDialog::setUpLists(drives, folders);
}

void FileBrowseDialog::openAtBrowsePath()
{
    if (!m_state.BrowsePath.isEmpty())
        m_folders->openFolder(folderPart(m_state.BrowsePath));
    m_files->setPattern(m_state.BrowsePattern);
}

void FileBrowseDialog::handBack(const QString& fileName)
{
    m_state.BrowseFile = fileName;
    handBackFolder();
}

} // namespace brantel
