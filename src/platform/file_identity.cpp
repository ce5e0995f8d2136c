#include "file_identity.h"

namespace brantel {

bool isSameFile(const QString& one, const QString& other)
{
    const std::optional<QByteArray> identity = fileIdentity(one);
    return identity && identity == fileIdentity(other);
}

QString InputFiles::inputAt(const QString& path) const
{
    std::call_once(m_lookedUp, [this] {
        for (const QString& input : m_paths) {
            if (const std::optional<QByteArray> identity = fileIdentity(input))
                m_byIdentity.insert(*identity, input);
        }
    });
    if (m_byIdentity.isEmpty())
        return {};
    const std::optional<QByteArray> identity = fileIdentity(path);
    return identity ? m_byIdentity.value(*identity) : QString();
}

} // namespace brantel
