#pragma once
// The palette a run takes when no --palette is given: the desktop program's.

#include "engine/palette_policy.h"

#include <QString>

namespace brantel::cli {

// The palette setting the desktop program keeps, or, before it has kept one, the palette it
// starts with; empty when the user cleared the setting.
QString desktopDefaultPalette();

// Where a command's palettes come from: --palette (or the desktop program's default palette)
// and --palette-dir. A picture of palette index 0 takes that palette, as one whose index no
// file matches: a run keeps no colours of a Windows bitmap for the pictures after it.
template <typename Options> PaletteSource paletteSourceOf(const Options& o)
{
    return {o.palette.isEmpty() ? desktopDefaultPalette() : o.palette,
            o.paletteDir,
            o.searchSubfolders,
            {}};
}

// Neither --palette nor --palette-dir was given, and the desktop program has no default palette.
QString noPaletteProblem();

} // namespace brantel::cli
