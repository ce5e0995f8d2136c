#include "temp_folder.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace brantel {

#ifdef Q_OS_LINUX

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The folder as the signal handler needs it: no allocation is allowed there.
char g_folder[PATH_MAX];
struct sigaction g_before[std::size(kEndingSignals)];

// Workers keep their files in folders of their own, one level down.
constexpr int kDeepestFolder = 2;

// Empties the open folder `fd`, its sub-folders too, down to `depth` levels; only calls
// that are safe in a signal handler.
void removeEntries(int fd, int depth)
{
    alignas(dirent64) char entries[4096];
    ssize_t size;
    while ((size = ::getdents64(fd, entries, sizeof entries)) > 0) {
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            if (::unlinkat(fd, entry->d_name, 0) == 0 || errno != EISDIR || depth <= 1)
                continue;
            const int sub =
                ::openat(fd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0)
                continue;
            removeEntries(sub, depth - 1);
            ::close(sub);
            ::unlinkat(fd, entry->d_name, AT_REMOVEDIR);
        }
    }
}

void removeFolderAndFiles(const char* folder)
{
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        removeEntries(fd, kDeepestFolder);
        ::close(fd);
    }
    ::rmdir(folder);
}

// Ends the run as the signal would have, without the folder.
extern "C" void removeAndEnd(int signal)
{
    removeFolderAndFiles(g_folder);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void removeOnEndingSignals(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (path.size() >= qsizetype(sizeof g_folder))
        return;
    std::memcpy(g_folder, path.constData(), size_t(path.size()) + 1);
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &g_before[i]);
        if (g_before[i].sa_handler != SIG_IGN) // as under nohup
            ::sigaction(kEndingSignals[i], &action, nullptr);
    }
}

void restoreEndingSignals()
{
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        ::sigaction(kEndingSignals[i], &g_before[i], nullptr);
}

} // namespace

#else

namespace {

void removeOnEndingSignals(const QString&) {}
void restoreEndingSignals() {}

} // namespace

#endif

PrivateTempFolder::PrivateTempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/brantel-XXXXXX"))
{
    if (m_dir.isValid())
        removeOnEndingSignals(m_dir.path());
}

PrivateTempFolder::~PrivateTempFolder()
{
    if (m_dir.isValid())
        restoreEndingSignals();
}

} // namespace brantel
