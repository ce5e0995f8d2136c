/*
 * Turns palette entries into opaque colours in the same order, so pixel indices stay valid.
 */
#include "colour_table.h"

namespace brantel {

QList<QRgb> colourTable(const Palette& palette)
{
    QList<QRgb> table;
    table.reserve(qsizetype(palette.size()));
    for (const PaletteEntry& e : palette)
        table.append(qRgb(e.Red, e.Green, e.Blue));
    return table;
}

} // namespace brantel
