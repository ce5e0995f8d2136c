#include "platform/whole_file.h"

#include "platform/system_reason.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace brantel {

namespace {

constexpr int kMostLinksFollowed = 40; // as many as a POSIX system follows in a path

// The file a write through `path` replaces: links followed, so that the link stays. An
// empty path for a loop.
QString targetOf(const QString& path)
{
    QFileInfo info(path);
    for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
        if (!info.isSymLink())
            return info.filePath();
        info.setFile(info.symLinkTarget());
    }
    return {};
}

// The permission bits of the file itself: the "user" ones say what this process may do.
QFileDevice::Permissions ownPermissions(const QFileInfo& file)
{
    return file.permissions() &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

bool writePieces(QSaveFile& file, PieceSource& source, const WriteProgress& progress)
{
    for (auto batch = source.next(); !batch.empty(); batch = source.next()) {
        for (const QByteArrayView piece : batch) {
            for (qsizetype done = 0; done < piece.size();) {
                const qint64 step = std::min<qint64>(piece.size() - done, kWriteStep);
                if (file.write(piece.data() + done, step) != step)
                    return false;
                done += step;
                if (progress)
                    progress(step);
            }
        }
    }
    return true;
}

} // namespace

// QSaveFile writes beside the target and renames the finished file over it, keeping an
// existing file's permissions; a file of that name that appears meanwhile is replaced too.
FileWriteResult writeWholeFile(const QString& path, PieceSource& source,
                               const WriteProgress& progress, TargetKnown)
{
    const QString target = targetOf(path);
    if (target.isEmpty())
        return {false, path, systemReason(ELOOP)};
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        return {false, path, QCoreApplication::translate("files", "it is not an ordinary file")};
    const QFileDevice::Permissions permissions = ownPermissions(existing);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, path, file.errorString()};
    // A failing source ends its pieces early and says why.
    if (!writePieces(file, source, progress) || !source.failure().isEmpty()) {
        const QString reason = source.failure().isEmpty() ? file.errorString() : source.failure();
        file.cancelWriting();
        return {false, path, reason};
    }
    if (!file.commit())
        return {false, path, file.errorString()};
    // QSaveFile lets its owner write the new file even where the old one was read-only.
    if (existing.exists() && ownPermissions(QFileInfo(target)) != permissions)
        QFile::setPermissions(target, permissions);
    return {true, path, {}};
}

} // namespace brantel
