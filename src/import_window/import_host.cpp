/*
 * Passes this host on to the choice dialog, so its host calls arrive here.
 */
#include "import_host.h"

#include "palette_tools/frmPalSelect.h"

namespace brantel {

void ImportHost::choosePalette(const QStringList& matches)
{
    frmPalSelect::choose(m_state, *this, m_preview, matches);
}

} // namespace brantel
