#pragma once
// Lets a window take files dropped on it from the desktop's file manager. A drop the
// window cannot take is refused from the moment it enters, so that the pointer shows it
// is forbidden, and nothing changes. The check runs as the drag enters and again on the
// drop, never while the pointer moves: it may list a large folder.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace brantel {

// The local paths of the dropped items; nothing when any of them is not a local file.
std::optional<QStringList> localPaths(const QList<QUrl>& urls);

// The one dropped path when it is an ordinary file whose name ends in ".<suffix>"
// (letter case ignored); nothing otherwise.
std::optional<QString> droppedFileWithSuffix(const QList<QUrl>& urls, const QString& suffix);

class FileDropTarget : public QObject {
    Q_OBJECT

public:
    using Check = std::function<bool(const QList<QUrl>&)>;
    using Take = std::function<void(const QList<QUrl>&)>;

    // Drops on `widget` (for a list, its viewport) that `accepts` approves go to `take`.
    // The target lives as long as the widget.
    static void install(QWidget& widget, Check accepts, Take take);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileDropTarget(QWidget& widget, Check accepts, Take take);

    Check m_accepts;
    Take m_take;
    bool m_dragAccepted = false; // the check's answer as the drag entered
};

} // namespace brantel
