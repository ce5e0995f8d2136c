#pragma once
// Texts of the tool's own checks, made before any file is touched.

#include <QCoreApplication>
#include <QString>

namespace brantel::cli::messages {

inline QString tr(const char* text)
{
    return QCoreApplication::translate("Cli", text);
}

inline QString destinationMissing()
{
    return tr("The destination directory does not exist.");
}
inline QString noPalette()
{
    return tr("No palette: give --palette FILE or --palette-dir DIR, or choose a default "
              "palette in the desktop program.");
}
inline QString sameFolders()
{
    return tr("The source and destination directories must be different.");
}

} // namespace brantel::cli::messages
