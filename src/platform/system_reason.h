#pragma once
// The system's own words for a failed call, as the messages quote them.

#include <QString>

#include <cstring>

namespace brantel {

inline QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace brantel
