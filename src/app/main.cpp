#include "desktop_host.h"
#include "main_window/frmMain.h"
#include "platform/document_launcher.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/temp_folder.h"

#include <QApplication>
#include <QIcon>

using namespace brantel;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(programTitle());
    // Ties the windows to the menu entry, so that desktops show its name and icon; the icon
    // theme holds the icon once the program is installed.
    QApplication::setDesktopFileName(QStringLiteral("brantel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brantel")));

    // Removed with everything in it when the program ends.
    const PrivateTempFolder temp;
    if (!temp.isValid()) {
        showMessageBox(
            nullptr,
            QCoreApplication::translate("main", "The temporary folder could not be made: %1.")
                .arg(temp.errorString()),
            {}, QMessageBox::Ok, QMessageBox::Critical);
        return 1;
    }
    State s; // the run's one shared state
    s.TempFolder = temp.path();

    DesktopHost host(s);
    frmMain window(s, host, programFolders(), desktopLauncher());
    host.attach(window);
    window.load();
    window.show();
    return app.exec();
}
