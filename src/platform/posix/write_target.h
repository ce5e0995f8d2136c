#pragma once
// The file a write replaces: found through the links that lead to it, and its owner, group
// and permissions handed on to the new file.

#include <QByteArray>

#include <optional>

#include <sys/stat.h>

namespace brantel {

// The file a write replaces, and what it was when looked at.
struct WriteTarget {
    QByteArray path;
    bool exists = false;
    struct stat info {};
};

// Follows every symbolic link the path's last part leads through, so that writing through
// a link replaces the file it points to and leaves the link in place. A link that points
// nowhere names the file it would point to; a loop fails with ELOOP. Nothing on failure,
// with errno set.
std::optional<WriteTarget> findTarget(QByteArray path);

// Gives the new file `fd` what the target had; 0 or an errno value.
int takeOverAttributes(int fd, const WriteTarget& target);

} // namespace brantel
