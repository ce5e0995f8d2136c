#pragma once
// Palettes told apart by any entry, and the colour table a thumbnail in them must carry.

#include "engine/state.h"

#include <QList>
#include <QRgb>

namespace brantel::testing {

// Entry i: (i, seed, 255 - i).
inline Palette paletteOf(int seed)
{
    Palette p;
    for (int i = 0; i < 256; ++i)
        p[i] = {std::uint8_t(i), std::uint8_t(seed), std::uint8_t(255 - i), 0};
    return p;
}

inline QList<QRgb> tableOf(const Palette& p)
{
    QList<QRgb> table;
    for (const PaletteEntry& e : p)
        table.append(qRgb(e.Red, e.Green, e.Blue));
    return table;
}

} // namespace brantel::testing
