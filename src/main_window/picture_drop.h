#pragma once
// What a drop on the picture list asks for: a folder to show, or pictures of one folder
// to show and select.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace brantel {

struct PictureDrop {
    QString folder;
    QStringList names; // empty when the folder itself was dropped
};

// One folder, or pictures the list would show, all from one folder; nothing for any
// other drop (a mix, several folders, a file the list leaves out, anything not local).
std::optional<PictureDrop> pictureDropOf(const QList<QUrl>& urls);

} // namespace brantel
