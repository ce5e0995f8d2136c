#include "without_access_override.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace brantel::testing {

namespace {

constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

} // namespace

// Only the effective set changes: the permitted set keeps the capabilities to take back.
WithoutAccessOverride::WithoutAccessOverride()
{
    if (syscall(SYS_capget, &m_header, m_saved) != 0 || !(m_saved[0].effective & kOverrides))
        return;
    __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
    reduced[0].effective &= ~kOverrides;
    m_changed = syscall(SYS_capset, &m_header, reduced) == 0;
}

WithoutAccessOverride::~WithoutAccessOverride()
{
    if (m_changed)
        syscall(SYS_capset, &m_header, m_saved);
}

} // namespace brantel::testing
