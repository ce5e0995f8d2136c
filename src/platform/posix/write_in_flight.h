#pragma once
// A temporary file beside a write's target, removed should a signal end the run before the
// write does.

#include <QByteArray>

namespace brantel {

class WriteInFlight {
public:
    // Names `tempName` for removal; before the file is made, so that none goes unnamed.
    explicit WriteInFlight(const QByteArray& tempName);
    ~WriteInFlight();
    WriteInFlight(const WriteInFlight&) = delete;
    WriteInFlight& operator=(const WriteInFlight&) = delete;

private:
    int m_slot; // -1 when every slot was taken: the file is then left as before
};

} // namespace brantel
