#pragma once
// The palette a run takes when no --palette is given: the desktop program's.

#include "console.h"
#include "engine/palette_policy.h"

#include <QString>

namespace brantel::cli {

// The palette setting the desktop program keeps, or, before it has kept one, the palette it
// starts with; empty when the user cleared the setting.
QString desktopDefaultPalette();

// Whether the run has any palette; when neither --palette nor --palette-dir was given and the
// desktop program has no default palette, says so.
bool hasPalette(const PaletteSource& palettes, Console& console);

} // namespace brantel::cli
