/*
 * Decides whether two paths lead to one folder; canonicalFilePath() is empty for a path that does
 * not exist, so one missing folder is enough to compare both as cleaned text.
 */
#include "same_folder.h"

#include <QDir>
#include <QFileInfo>

namespace brantel {

bool isSameFolder(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace brantel
