#pragma once
// The progress bars take 16-bit counts, so a long run of bytes is reported in pieces.

#include "host.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brantel {

using ProgressStep = void (ProgressSink::*)(std::int16_t);

inline void reportBytes(ProgressSink* sink, ProgressStep step, std::int64_t count)
{
    if (!sink)
        return;
    constexpr std::int64_t largest = std::numeric_limits<std::int16_t>::max();
    for (; count > 0; count -= largest)
        (sink->*step)(std::int16_t(std::min(count, largest)));
}

} // namespace brantel
