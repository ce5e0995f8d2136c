#pragma once
// Stands in for the desktop's document handler: records what it was asked to open and
// answers as the test says, starting nothing.

#include "platform/document_launcher.h"

#include <QStringList>

namespace brantel::testing {

class RecordingLauncher : public DocumentLauncher {
public:
    bool open(const QString& path) override
    {
        opened.append(path);
        return handlerFound;
    }

    bool handlerFound = true;
    QStringList opened;
};

} // namespace brantel::testing
