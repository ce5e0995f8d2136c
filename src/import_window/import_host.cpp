#include "import_host.h"

#include "palette_tools/frmPalSelect.h"

namespace brantel {

bool ImportHost::choosePalette(const QStringList& matches)
{
    return frmPalSelect::choose(m_state, *this, m_preview, matches, &m_choices);
}

} // namespace brantel
