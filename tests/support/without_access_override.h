#pragma once
// While one lives, the calling thread is held to file permissions even when it runs as
// root, so that a test meets a folder it may not read as a user would.

#include <linux/capability.h>

namespace brantel::testing {

class WithoutAccessOverride {
public:
    WithoutAccessOverride();
    ~WithoutAccessOverride();
    WithoutAccessOverride(const WithoutAccessOverride&) = delete;
    WithoutAccessOverride& operator=(const WithoutAccessOverride&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};

} // namespace brantel::testing
