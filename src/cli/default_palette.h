#pragma once
// The palette a run takes when no --palette is given: the desktop program's.

#include <QString>

namespace brantel::cli {

// The palette setting the desktop program keeps, or, before it has kept one, the palette it
// starts with; empty when the user cleared the setting.
QString desktopDefaultPalette();

// Neither --palette nor --palette-dir was given, and the desktop program has no default palette.
QString noPaletteProblem();

} // namespace brantel::cli
