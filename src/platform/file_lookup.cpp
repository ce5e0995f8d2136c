/*
 * Judges visibility by two signs, the name's leading dot and the file system's own hidden mark;
 * either one hides a file.
 */
#include "file_lookup.h"

#include <QFileInfo>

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

} // namespace brantel
