#include "platform/console_facts.h"

#include <algorithm>

#include <sched.h>
#include <unistd.h>

namespace brantel {

bool errorOutputIsTerminal()
{
    return ::isatty(STDERR_FILENO) != 0;
}

// Those of the affinity mask, which a container or `taskset` narrows.
int usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(CPU_COUNT(&set), 1);
}

} // namespace brantel
