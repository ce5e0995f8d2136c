#include "folder_listing.h"

#include "file_lookup.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <dirent.h>

namespace brantel {

bool canListFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    // Opening it asks the system itself; a permission test can disagree with it.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
#else
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable();
#endif
}

std::optional<QSet<QString>> entryNames(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return errno == ENOENT ? std::optional<QSet<QString>>(QSet<QString>()) : std::nullopt;
    QSet<QString> names;
    while (const dirent* entry = ::readdir(dir))
        names.insert(QFile::decodeName(entry->d_name));
    ::closedir(dir);
    return names;
}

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

QString fileNameIgnoringCase(const QString& folder, const QString& name)
{
    return NamesIgnoringCase(folder).find(name);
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
