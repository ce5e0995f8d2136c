#pragma once
// What Qt does not say, asked of the standard library: whether a folder can be listed, and
// if not, why.

#include <QString>

#include <filesystem>
#include <system_error>

namespace brantel {

// Why the folder cannot be listed; no error when it can.
inline std::error_code listingError(const QString& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator(std::filesystem::path(folder.toStdU16String()), error);
    return error;
}

inline QString reasonOf(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message());
}

} // namespace brantel
