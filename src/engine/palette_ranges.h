#pragma once
// The palette editor's commands on a run of entries: a gradient, copying and pasting the
// colours, swapping two entries. Only Red, Green and Blue move; each entry keeps its Flags.

#include "state.h"

#include <QList>

namespace brantel {

// The entries first to last, both included; first is never above last.
struct EntryRange {
    int first = 0;
    int last = 0;

    // The range between two entries, in whichever order they were picked.
    static EntryRange between(int one, int other);
    int size() const { return last - first + 1; }
    bool contains(int index) const { return index >= first && index <= last; }

    friend bool operator==(const EntryRange&, const EntryRange&) = default;
};

// Evenly spaced colours from the range's first entry to its last, each component
// rounded to the nearest value, halves to the even one; the two ends keep theirs.
void drawGradient(Palette& palette, EntryRange range);

// The colours of the range's entries, first to last.
QList<PaletteEntry> copiedColours(const Palette& palette, EntryRange range);

// The colours laid onto the entries from `start` on, as many as fit before the end of
// the palette; how many that was.
int pasteColours(Palette& palette, int start, const QList<PaletteEntry>& colours);

void swapColours(Palette& palette, int one, int other);

} // namespace brantel
