// Preloaded into a test to play older or simpler systems, chosen by the environment:
// BRANTEL_NO_NAMELESS_FILES - a file system that cannot make nameless files, as some
//   removable and network file systems cannot: opening with O_TMPFILE fails as it does there;
// BRANTEL_NO_LINK_BY_DESCRIPTOR - a kernel before 6.10, where an unprivileged process cannot
//   link a file in by its descriptor alone.

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using OpenCall = int (*)(const char*, int, ...);
using LinkCall = int (*)(int, const char*, int, const char*, int);

bool playing(const char* variable)
{
    return std::getenv(variable) != nullptr;
}

mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int))
                                                                 : 0;
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    if ((flags & O_TMPFILE) == O_TMPFILE && playing("BRANTEL_NO_NAMELESS_FILES")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    static const auto next = reinterpret_cast<OpenCall>(::dlsym(RTLD_NEXT, "open"));
    return next(path, flags, mode);
}

// The same call under the name large-file builds use.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    if ((flags & AT_EMPTY_PATH) && playing("BRANTEL_NO_LINK_BY_DESCRIPTOR")) {
        errno = ENOENT;
        return -1;
    }
    static const auto next = reinterpret_cast<LinkCall>(::dlsym(RTLD_NEXT, "linkat"));
    return next(fromFolder, from, toFolder, to, flags);
}
