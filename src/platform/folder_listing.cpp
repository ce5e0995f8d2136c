#include "folder_listing.h"

#include "file_lookup.h"

#include <QDirIterator>

namespace brantel {

QStringList subFolderNames(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    return names;
}

QString NamesIgnoringCase::find(const QString& name)
{
    // The exact name needs no listing; only a name in other letters makes us read the folder.
    if (isOrdinaryFile(m_folder + name))
        return name;
    if (!m_byFoldedCase) {
        m_byFoldedCase.emplace();
        QDirIterator it(m_folder, QDir::Files);
        while (it.hasNext()) {
            it.next();
            (*m_byFoldedCase)[it.fileName().toCaseFolded()].append(it.fileName());
        }
    }
    for (const QString& candidate : m_byFoldedCase->value(name.toCaseFolded())) {
        if (isOrdinaryFile(m_folder + candidate))
            return candidate;
    }
    return {};
}

QStringList fileNamesMatching(const QString& folder, const QStringList& patterns)
{
    QStringList names = QDir(folder).entryList(patterns, QDir::Files, QDir::Unsorted);
    names.sort(Qt::CaseInsensitive); // QDir's own sorting is slow on a large folder
    return names;
}

} // namespace brantel
