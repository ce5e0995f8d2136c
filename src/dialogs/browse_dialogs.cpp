/*
 * Each browse call writes its values into the shared state before showing the dialog, since
 * activate() runs as the dialog appears and may read them. execOwnedBy returns once the dialog has
 * closed, so the answer is then in the same fields, until the next use overwrites them.
 */
#include "browse_dialogs.h"

#include "frmBrowse.h"
#include "frmFileBrowse.h"
#include "frmSave.h"

namespace brantel {

template <class Dialog>
void BrowseDialogs::showOver(Dialog*& kept, QWidget* owner, const QString& caption)
{
    // The pointer is a reference to the member, so the dialog made here is found again next time.
    if (!kept)
        kept = new Dialog(m_state, m_keeper);
    kept->setWindowTitle(caption);
    kept->execOwnedBy(owner);
}

void BrowseDialogs::browseFolder(QWidget* owner, const QString& caption, const QString& start)
{
    m_state.BrowsePath = start;
    showOver(m_folder, owner, caption);
}

void BrowseDialogs::browseFile(QWidget* owner, const QString& caption, const QString& start,
                               const QString& pattern)
{
    m_state.BrowsePath = start;
    m_state.BrowseFile.clear();
    m_state.BrowsePattern = pattern;
    showOver(m_file, owner, caption);
}

void BrowseDialogs::browseFileName(QWidget* owner, const QString& caption, const QString& start,
                                   const QString& pattern)
{
    m_state.BrowsePath = start;
    m_state.BrowsePattern = pattern;
    showOver(m_save, owner, caption);
}

} // namespace brantel
