#pragma once
// Which palette entries a modder may reuse: those the picture in memory does not use,
// and those whose colour another entry has as well.

#include "state.h"

#include <bitset>

namespace brantel {

using EntrySet = std::bitset<256>;

// The entries no pixel of the picture has; row padding does not count.
EntrySet unusedEntries(const PictureRecord& picture, bool isWindowsBitmap);

// The entries whose Red, Green and Blue another entry has too; Flags do not count.
EntrySet sharedColourEntries(const Palette& palette);

} // namespace brantel
