#include "file_identity.h"

#include <QDir>

namespace brantel {

bool isSameFile(const QString& one, const QString& other)
{
    const std::optional<QByteArray> identity = fileIdentity(one);
    return identity && identity == fileIdentity(other);
}

QString InputFiles::inputAt(const QString& path) const
{
    // A path that leads to no file yet is no input, and costs no look-up of the inputs.
    const std::optional<QByteArray> identity = fileIdentity(path);
    if (!identity)
        return {};
    std::call_once(m_lookedUp, [this] {
        QStringList inputs = m_paths;
        for (const QString& folder : m_folders) {
            const QDir files(folder);
            for (const QString& name :
                 files.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
                inputs.append(files.filePath(name));
        }
        for (const QString& input : inputs) {
            if (const std::optional<QByteArray> identity = fileIdentity(input))
                m_byIdentity.insert(*identity, input);
        }
    });
    return m_byIdentity.value(*identity);
}

} // namespace brantel
