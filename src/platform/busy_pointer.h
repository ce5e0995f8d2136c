#pragma once
// The hourglass over the whole program. Calls nest: the pointer turns back to normal once
// every setBusyPointer(true) has had its setBusyPointer(false).

namespace brantel {

void setBusyPointer(bool busy);

// The normal pointer for one scope, whatever the nesting, e.g. while a message box waits
// for an answer; the hourglass returns afterwards if it is still asked for.
class NormalPointerScope {
public:
    NormalPointerScope();
    ~NormalPointerScope();
    NormalPointerScope(const NormalPointerScope&) = delete;
    NormalPointerScope& operator=(const NormalPointerScope&) = delete;
};

} // namespace brantel
