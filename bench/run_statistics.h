#pragma once
// What every benchmark reports: milliseconds on a monotonic clock, and the median of
// several runs, which one slow run does not move.

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace brantel {

inline double millisecondsSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace brantel
