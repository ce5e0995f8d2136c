#pragma once
// The run's private folder for the temporary bitmap and palette: owner-only, with a
// unique name, so that no other user can pre-place a file or link under those names.

#include <QTemporaryDir>

namespace brantel {

class PrivateTempFolder {
public:
    PrivateTempFolder();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString errorString() const { return m_dir.errorString(); }

private:
    QTemporaryDir m_dir;
};

} // namespace brantel
