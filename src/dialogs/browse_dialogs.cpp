#include "browse_dialogs.h"

#include "frmBrowse.h"
#include "frmFileBrowse.h"

namespace brantel {

void BrowseDialogs::browseFolder(QWidget* owner, const QString& caption, const QString& start)
{
    if (!m_folder)
        m_folder = new frmBrowse(m_state, m_keeper);
    m_state.BrowsePath = start;
    showOver(*m_folder, owner, caption);
}

void BrowseDialogs::browseFile(QWidget* owner, const QString& caption, const QString& start,
                               const QString& pattern)
{
    if (!m_file)
        m_file = new frmFileBrowse(m_state, m_keeper);
    m_state.BrowsePath = start;
    m_state.BrowseFile.clear();
    m_state.BrowsePattern = pattern;
    showOver(*m_file, owner, caption);
}

// Owned by the calling window while it runs, so that it opens over that window and stays
// above it; then handed back to the keeper, since the caller may be a dialog about to go.
void BrowseDialogs::showOver(QDialog& dialog, QWidget* owner, const QString& caption)
{
    dialog.setWindowTitle(caption);
    const bool lent = owner != m_keeper;
    if (lent)
        dialog.setParent(owner, dialog.windowFlags());
    dialog.exec();
    if (lent)
        dialog.setParent(m_keeper, dialog.windowFlags());
}

} // namespace brantel
