#pragma once
// Loads the temporary bitmap for one preview draw. QtGui only: the command-line tool
// does not link it.

#include "host.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace brantel {

// The bitmap file as an image. A requested dimension of 0 keeps the file's own size in
// that dimension; any other stretches the image to it, without smoothing so that pixel art
// stays crisp. When the file is missing or not a bitmap that can be loaded, the user is
// told and the image is null.
QImage LoadBitmapHandle(Host& host, const QString& file, QSize requested);

// The one mapping of a stretch: which of `ownLength` source pixels shows at position
// `drawn` of `drawnLength`. The stretched image is made with it, and the pixel under the
// pointer is found with it.
inline int stretchedSource(int drawn, int drawnLength, int ownLength)
{
    return int(qint64(drawn) * ownLength / drawnLength);
}

} // namespace brantel
