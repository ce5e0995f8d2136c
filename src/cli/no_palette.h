#pragma once

#include <QCoreApplication>
#include <QString>

namespace brantel::cli {

// Neither --palette nor --palette-dir was given, and the desktop program has no default palette.
inline QString noPaletteProblem()
{
    return QCoreApplication::translate("Cli",
                                       "No palette: give --palette FILE or --palette-dir DIR, or "
                                       "choose a default palette in the desktop program.");
}

} // namespace brantel::cli
