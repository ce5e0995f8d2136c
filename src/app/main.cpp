#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brantel"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Brantel"));
    window.show();
    return app.exec();
}
