#pragma once
// Playing a drag from the desktop's file manager: the drag enters a window, then drops.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace brantel::testing {

// Whether the target took the drag as it entered (refused: the forbidden pointer), and
// then the drop.
struct DropAnswer {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// Paths become local file addresses; one that starts with "http" stays a web address.
inline DropAnswer dropOn(QWidget* target, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(path.startsWith(QLatin1String("http")) ? QUrl(path)
                                                           : QUrl::fromLocalFile(path));
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    dropped.ignore();
    QApplication::sendEvent(target, &dropped);
    return {enter.isAccepted(), dropped.isAccepted()};
}

} // namespace brantel::testing
