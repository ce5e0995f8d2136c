#pragma once
// The run's private folder for the temporary bitmap and palette: owner-only, with a
// unique name, so that no other user can pre-place a file or link under those names.
// It goes with everything in it when the run ends, normally or by SIGTERM, SIGINT or
// SIGHUP; one that a run killed outright left behind goes at the next start.

#include "folder_owner.h"

#include <QTemporaryDir>

#include <optional>

namespace brantel {

class PrivateTempFolder {
public:
    PrivateTempFolder();
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString errorString() const { return m_dir.errorString(); }

private:
    QTemporaryDir m_dir;
    std::optional<FolderOwner> m_owner;
};

} // namespace brantel
