/*
 * Lists the mounted volumes, finds which one holds a path by comparing text alone, and asks the
 * system whether a volume can be used.
 */
#include "volumes.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace brantel {

namespace {

bool holds(const QString& root, const QString& path)
{
    // "C:/" also holds "C:", its own name without the separator.
    if (root.endsWith(u'/'))
        return path.startsWith(root) || path == root.chopped(1);
    return path == root || path.startsWith(root + u'/');
}

} // namespace

QStringList mountedVolumeRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid())
            roots.append(volume.rootPath());
    }
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

QString volumeRootOf(const QString& path, const QStringList& roots)
{
    QString best;
    if (path.isEmpty())
        return best;
    for (const QString& root : roots) {
        // Only a longer root replaces the best: "/home" beats "/" for "/home/ann", whatever the
        // order.
        if (root.size() > best.size() && holds(root, path))
            best = root;
    }
    return best;
}

bool isVolumeReady(const QString& root)
{
    const QStorageInfo volume(root);
    const QFileInfo folder(root);
    return volume.isValid() && volume.isReady() && folder.isDir() && folder.isReadable();
}

} // namespace brantel
