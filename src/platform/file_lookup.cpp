/*
 * Tests names and paths afresh on each call, by the leading dot, Qt's file information or the
 * system's stat.
 */
#include "file_lookup.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace brantel {

bool isHiddenName(const QString& fileName)
{
    return fileName.startsWith(u'.');
}

bool isOrdinaryFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !isHiddenName(info.fileName()) && !info.isHidden();
}

bool isSameFile(const QString& one, const QString& other)
{
    struct stat a;
    struct stat b;
    // An inode number is unique only within its device, so both must match. A path that stat
    // cannot examine equals nothing, not even itself.
    return ::stat(QFile::encodeName(one).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace brantel
