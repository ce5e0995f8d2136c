/*
 * Steers a widget's drag and drop events to one check and one hand-over of the dropped URLs. An
 * event filter sees the events before the widget does: the drag's entry runs the check and stores
 * the answer, moves reuse it, and the drop runs the check afresh before the URLs are taken. The
 * free functions reduce a URL list to local paths.
 */
#include "file_drop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QWidget>

namespace brantel {

std::optional<QStringList> localPaths(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            return std::nullopt;
        paths.append(url.toLocalFile());
    }
    return paths;
}

std::optional<QString> droppedFileWithSuffix(const QList<QUrl>& urls, const QString& suffix)
{
    const std::optional<QStringList> paths = localPaths(urls);
    if (!paths || paths->size() != 1)
        return std::nullopt;
    const QFileInfo file(paths->front());
    if (!file.isFile() || file.suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return paths->front();
}

FileDropTarget::FileDropTarget(QWidget& widget, Check accepts, Take take)
    : QObject(&widget), m_accepts(std::move(accepts)), m_take(std::move(take))
{
    widget.setAcceptDrops(true);
    widget.installEventFilter(this);
}

void FileDropTarget::install(QWidget& widget, Check accepts, Take take)
{
    // No leak: the constructor makes the widget the QObject parent, which deletes the target with
    // itself.
    new FileDropTarget(widget, std::move(accepts), std::move(take));
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // The enter and move events derive from QDropEvent too, so one cast serves the three types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    // Checked again on the drop itself: the files may have changed since the drag entered.
    const bool accepted = type == QEvent::DragMove
                              ? m_dragAccepted
                              : data && data->hasUrls() && m_accepts(data->urls());
    if (type == QEvent::DragEnter)
        m_dragAccepted = accepted;
    if (!accepted) {
        drop->ignore();
        // True for a refusal as well: it keeps the event from the widget's own handlers, which
        // might accept it.
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        m_take(data->urls());
    return true;
}

} // namespace brantel
