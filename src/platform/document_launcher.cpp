/*
 * Hands a path to Qt's desktop services as a file URL, through one launcher object shared by all
 * callers.
 */
#include "document_launcher.h"

#include <QDesktopServices>
#include <QUrl>

namespace brantel {

namespace {

class DesktopLauncher : public DocumentLauncher {
public:
    bool open(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

} // namespace

DocumentLauncher& desktopLauncher()
{
    static DesktopLauncher launcher;
    return launcher;
}

} // namespace brantel
