#pragma once
// Shared state of its own and a private folder for every engine test case.

#include "engine/state.h"
#include "recording_host.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace brantel::testing {

class EngineFixture {
public:
    EngineFixture()
    {
        m_state.TempFolder = m_temp->path() + QStringLiteral("/tmp");
        QDir().mkpath(m_state.TempFolder);
    }

    State& s() { return m_state; }
    const State& s() const { return m_state; }
    RecordingHost host;
    QString folder() const { return m_temp->path(); }
    QString path(const QString& name) const { return folder() + u'/' + name; }

private:
    std::unique_ptr<QTemporaryDir> m_temp = std::make_unique<QTemporaryDir>();
    State m_state;
};

} // namespace brantel::testing
