#include "platform/ending_signals.h"

#include "write_in_flight.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace brantel {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The names as the handler needs them: no allocation or lock is allowed there, so each
// name sits in a fixed slot whose state says whether the handler may read it.
enum SlotState : int { Free, Filling, Named };
struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX]{};
};
constexpr int kWritesInFlight = 256; // far more than a run has workers
// Initialised before the program runs, so that pages no write uses are never touched.
constinit Slot g_writes[kWritesInFlight];
constinit Slot g_folder;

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

// Ends the run as the signal would have, without the files.
extern "C" void removeAndEnd(int signal)
{
    for (Slot& write : g_writes) {
        if (write.state.load() == Named)
            ::unlink(write.path);
    }
    if (g_folder.state.load() == Named)
        removeFolderAndFiles(g_folder.path);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Once for the run; a signal ignored when the run starts (as under nohup) stays ignored.
void catchEndingSignals()
{
    static std::once_flag caught;
    std::call_once(caught, [] {
        struct sigaction action {};
        action.sa_handler = removeAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int signal : kEndingSignals) {
            struct sigaction before {};
            ::sigaction(signal, nullptr, &before);
            if (before.sa_handler != SIG_IGN)
                ::sigaction(signal, &action, nullptr);
        }
    });
}

bool fill(Slot& slot, const QByteArray& path)
{
    int expected = Free;
    if (path.size() >= qsizetype(sizeof slot.path) ||
        !slot.state.compare_exchange_strong(expected, Filling))
        return false;
    std::memcpy(slot.path, path.constData(), size_t(path.size()) + 1);
    slot.state.store(Named);
    return true;
}

} // namespace

void removeFolderWhenEnded(const QString& folder)
{
    catchEndingSignals();
    fill(g_folder, QFile::encodeName(folder));
}

void keepFolderWhenEnded()
{
    g_folder.state.store(Free);
}

WriteInFlight::WriteInFlight(const QByteArray& tempName) : m_slot(-1)
{
    catchEndingSignals();
    for (int slot = 0; slot < kWritesInFlight && m_slot < 0; ++slot) {
        if (fill(g_writes[slot], tempName))
            m_slot = slot;
    }
}

WriteInFlight::~WriteInFlight()
{
    if (m_slot >= 0)
        g_writes[m_slot].state.store(Free);
}

} // namespace brantel
