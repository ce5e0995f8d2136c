#include "drive_list.h"

#include "platform/volumes.h"

namespace brantel {

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    setVolumes(mountedVolumeRoots());
    // activated comes from the user's choice alone, so the setCurrentIndex() calls in this class
    // do not run pick().
    connect(this, &QComboBox::activated, this, &DriveList::pick);
}

void DriveList::followFolder(const QString& folder)
{
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots.append(itemText(i));
    m_shownRoot = volumeRootOf(folder, roots);
    m_currentFolders.insert(m_shownRoot, folder);
    setCurrentIndex(findText(m_shownRoot));
}

void DriveList::showPopup()
{
    setVolumes(mountedVolumeRoots()); // volumes come and go while the program runs
    QComboBox::showPopup();
}

void DriveList::setVolumes(const QStringList& roots)
{
    clear();
    addItems(roots);
    // Found again by text, since clear() dropped the selection and the rows may have shifted; a
    // volume that is gone gives -1, which selects nothing.
    setCurrentIndex(findText(m_shownRoot));
}

// A drive that is not ready leaves the lists where they were.
void DriveList::pick(int index)
{
    const QString root = itemText(index);
    if (!isVolumeReady(root)) {
        setCurrentIndex(findText(m_shownRoot));
        return;
    }
    // A drive with no remembered folder opens at its root.
    emit folderChosen(m_currentFolders.value(root, root));
}

} // namespace brantel
