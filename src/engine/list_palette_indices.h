#pragma once
// The palette indices of a loaded palette list, for saving all its palettes at once:
// every palette is saved under its index, so of several with one index the later wins.

#include "palette_list.h"

#include <QList>

#include <cstdint>

namespace brantel {

// Each index once, with the last palette of the list that bears it, in list order.
QList<ListPalette> lastPaletteOfEachIndex(const QList<ListPalette>& palettes);
// The indices borne by more than one palette, in the order they first occur.
QList<std::int32_t> repeatedIndices(const QList<ListPalette>& palettes);

} // namespace brantel
