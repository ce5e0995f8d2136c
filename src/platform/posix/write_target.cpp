#include "write_target.h"

#include <cerrno>

#include <unistd.h>

namespace brantel {

namespace {

constexpr int kMostLinksFollowed = 40; // as many as the system follows in a path

} // namespace

std::optional<WriteTarget> findTarget(QByteArray path)
{
    WriteTarget target;
    for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
        if (::lstat(path.constData(), &target.info) != 0) {
            if (errno != ENOENT)
                return std::nullopt;
            target.path = std::move(path);
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.path = std::move(path);
            target.exists = true;
            return target;
        }
        QByteArray link(qsizetype(target.info.st_size) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (length < 0)
            return std::nullopt;
        if (length >= link.size()) // the link changed meanwhile: look again
            continue;
        link.truncate(length);
        const qsizetype slash = path.lastIndexOf('/');
        path = link.startsWith('/') || slash < 0 ? link : path.left(slash + 1) + link;
    }
    errno = ELOOP;
    return std::nullopt;
}

// Gives the new file the owner, group and permission bits of the one it replaces: the
// owner and group only where the process may set them (changing them is not the point of
// writing the file), then the permissions, since a change of owner clears set-id bits.
// The new file is asked what it got (a set-group-id folder or a default access list decide
// that, not the process alone), and only what differs is changed.
int takeOverAttributes(int fd, const WriteTarget& target)
{
    if (!target.exists)
        return 0;
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return errno;
    const struct stat& old = target.info;
    const bool ownerChanges = old.st_uid != now.st_uid || old.st_gid != now.st_gid;
    if (ownerChanges && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    const mode_t mode = old.st_mode & 07777;
    if (!ownerChanges && mode == (now.st_mode & 07777))
        return 0;
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

} // namespace brantel
