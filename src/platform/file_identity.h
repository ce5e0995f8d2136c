#pragma once
// Whether paths lead to one file, through links or other spellings: what keeps a run from
// writing onto its own inputs.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

namespace brantel {

// What tells the existing file `path` leads to from every other; nothing when it leads to none.
std::optional<QByteArray> fileIdentity(const QString& path);

// Whether both paths lead to one existing file.
bool isSameFile(const QString& one, const QString& other);

// The files a run reads. They are looked up at the first question about a file that exists,
// from whichever worker asks, so that a run whose outputs are all new never looks.
class InputFiles {
public:
    // `paths`, and every file in `folders`.
    explicit InputFiles(QStringList paths, QStringList folders = {})
        : m_paths(std::move(paths)), m_folders(std::move(folders))
    {}
    InputFiles(const InputFiles&) = delete;
    InputFiles& operator=(const InputFiles&) = delete;

    // The input that `path` leads to, as the run named it; empty when it is none of them.
    QString inputAt(const QString& path) const;

private:
    QStringList m_paths;
    QStringList m_folders;
    mutable std::once_flag m_lookedUp;
    mutable QHash<QByteArray, QString> m_byIdentity;
};

} // namespace brantel
