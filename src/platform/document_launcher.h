#pragma once
// Opening a file in the program the desktop has for its kind (a text editor for a .txt),
// without waiting for it. The windows reach the desktop through this, so that tests can
// stand in for it and start nothing.

#include <QString>

namespace brantel {

class DocumentLauncher {
public:
    virtual ~DocumentLauncher() = default;
    // False when nothing could be started for the file.
    virtual bool open(const QString& path) = 0;
};

// The desktop's own handler, asked with the file's URL: no shell, no command line made
// from the path.
DocumentLauncher& desktopLauncher();

} // namespace brantel
