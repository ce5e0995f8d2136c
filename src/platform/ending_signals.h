#pragma once
// What a signal that ends the run (SIGTERM, SIGINT, SIGHUP) must not leave behind: the
// run's private folder, and the temporary files of the writes in flight. Where there are no
// such signals to catch, the next start clears the folder instead (see PrivateTempFolder).

#include <QString>

namespace brantel {

// Until `keepFolderWhenEnded`, a signal that ends the run removes `folder` and what is in it.
void removeFolderWhenEnded(const QString& folder);
void keepFolderWhenEnded();

} // namespace brantel
