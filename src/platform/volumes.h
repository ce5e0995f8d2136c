#pragma once
// The drives of the browse dialogs are the mounted volumes, named by their root paths.
// A root keeps its trailing separator ("/", or "C:/" on Windows).

#include <QString>
#include <QStringList>

namespace brantel {

// The roots of the mounted volumes, sorted, each once.
QStringList mountedVolumeRoots();

// The root in `roots` that is the longest prefix of the absolute `path`, counted in
// whole folder names ("/home" holds "/home/ann" but not "/homework"); empty when none.
QString volumeRootOf(const QString& path, const QStringList& roots);

// Whether the volume at `root` is mounted and its root folder can be listed now.
bool isVolumeReady(const QString& root);

} // namespace brantel
