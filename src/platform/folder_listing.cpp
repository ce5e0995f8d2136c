#include "folder_listing.h"

#include "file_lookup.h"

#include <QDir>

namespace brantel {

QStringList subFolderNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

QString NamesIgnoringCase::find(const QString& name)
{
    // The exact name needs no listing; only a name in other letters makes us read the folder.
    if (isOrdinaryFile(m_folder + name))
        return name;
    if (!m_byFoldedCase) {
        m_byFoldedCase.emplace();
        for (const QString& file : QDir(m_folder).entryList(QDir::Files, QDir::Unsorted))
            (*m_byFoldedCase)[file.toCaseFolded()].append(file);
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
