#include "palette_finder.h"

namespace brantel {

// The palette look-up arrives with the palette tools; until then the palette stays.
bool FindPalette(State&, Host&)
{
    return true;
}

} // namespace brantel
