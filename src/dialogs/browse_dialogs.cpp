/*
 * Creates each browse dialog on its first use, with m_keeper as its parent and owner, puts the
 * caller's request into the shared state and runs the dialog modally. The state must be filled
 * before showOver(), because the dialogs read it when they are shown.
 */
#include "browse_dialogs.h"

#include "frmBrowse.h"
#include "frmFileBrowse.h"
#include "frmSave.h"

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
    // Closing from the title bar writes nothing back, so a name left from an earlier use would
    // otherwise still be here afterwards.
    m_state.BrowseFile.clear();
    m_state.BrowsePattern = pattern;
    showOver(*m_file, owner, caption);
}

void BrowseDialogs::browseFileName(QWidget* owner, const QString& caption, const QString& start,
                                   const QString& pattern)
{
    if (!m_save)
        m_save = new frmSave(m_state, m_keeper);
    m_state.BrowsePath = start;
    m_state.BrowsePattern = pattern;
    showOver(*m_save, owner, caption);
}

void BrowseDialogs::showOver(BrowseDialog& dialog, QWidget* owner, const QString& caption)
{
    dialog.setWindowTitle(caption);
    dialog.execOwnedBy(owner);
}

} // namespace brantel
