#include "palette_finder.h"

namespace brantel {

// The palette look-up arrives with the palette tools; until then the palette stays.
void FindPalette(State&, Host&) {}

} // namespace brantel
