/*
 * Sorts dropped URLs into a folder alone or names within one folder, and refuses the whole drop
 * when one item does not fit.
 */
#include "picture_drop.h"

#include "picture_list.h"
#include "platform/file_drop.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace brantel {

namespace {

std::optional<PictureDrop> picturesOf(const QStringList& paths)
{
    // front() needs at least one path; the caller has already turned away an empty list.
    const QString folder = QFileInfo(paths.front()).absolutePath();
    const QStringList names = pictureNamesIn(folder);
    // The folder is listed once and each path is looked up in this set, which keeps a drop of many
    // files quick.
    const QSet<QString> listed(names.cbegin(), names.cend());
    PictureDrop drop{folder, {}};
    for (const QString& path : paths) {
        const QFileInfo file(path);
        if (file.absolutePath() != folder || !listed.contains(file.fileName()))
            return std::nullopt;
        drop.names.append(file.fileName());
    }
    return drop;
}

} // namespace

std::optional<PictureDrop> pictureDropOf(const QList<QUrl>& urls)
{
    const std::optional<QStringList> paths = localPaths(urls);
    if (!paths || paths->isEmpty())
        return std::nullopt;
    if (paths->size() == 1 && QFileInfo(paths->front()).isDir())
        return PictureDrop{QDir::cleanPath(QFileInfo(paths->front()).absoluteFilePath()), {}};
    return picturesOf(*paths);
}

} // namespace brantel
