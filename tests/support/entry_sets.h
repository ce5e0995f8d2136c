#pragma once
// A set of palette entries as the list of its indices, for comparisons that name them.

#include "engine/palette_usage.h"

#include <QList>

namespace brantel::testing {

inline QList<int> entriesOf(const EntrySet& set)
{
    QList<int> entries;
    for (int i = 0; i < 256; ++i) {
        if (set[std::size_t(i)])
            entries.append(i);
    }
    return entries;
}

} // namespace brantel::testing
