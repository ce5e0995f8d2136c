/*
 * Works out which palettes of a list survive when several share an index, by noting the last
 * position of each index and then keeping the entries found at those positions.
 */
#include "list_palette_indices.h"

#include <QHash>

namespace brantel {

namespace {

QHash<std::int32_t, qsizetype> lastPositions(const QList<ListPalette>& palettes)
{
    QHash<std::int32_t, qsizetype> last;
    for (qsizetype i = 0; i < palettes.size(); ++i)
        last.insert(palettes[i].Index, i);
    return last;
}

} // namespace

QList<ListPalette> lastPaletteOfEachIndex(const QList<ListPalette>& palettes)
{
    const QHash<std::int32_t, qsizetype> last = lastPositions(palettes);
    QList<ListPalette> kept;
    kept.reserve(last.size());
    for (qsizetype i = 0; i < palettes.size(); ++i) {
        // Indices 4, 9, 4 have last positions 2 and 1, so the entries at 1 and 2 stay.
        if (last.value(palettes[i].Index) == i)
            kept.append(palettes[i]);
    }
    return kept;
}

QList<std::int32_t> repeatedIndices(const QList<ListPalette>& palettes)
{
    QHash<std::int32_t, int> seen;
    QList<std::int32_t> repeated;
    for (const ListPalette& palette : palettes) {
        // Testing for exactly 2 lists an index once however often it recurs.
        if (++seen[palette.Index] == 2)
            repeated.append(palette.Index);
    }
    return repeated;
}

} // namespace brantel
