// Preloaded into a test to play a file system that cannot make nameless files, as some
// removable and network file systems cannot: opening with O_TMPFILE fails as it does there.

#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

using OpenCall = int (*)(const char*, int, ...);

int openUnlessNameless(const char* path, int flags, mode_t mode)
{
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const auto next = reinterpret_cast<OpenCall>(::dlsym(RTLD_NEXT, "open"));
    return next(path, flags, mode);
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
    return openUnlessNameless(path, flags, mode);
}

// The same call under the name large-file builds use.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));
