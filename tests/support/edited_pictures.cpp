/*
 * Turns palette indices into gradient colours and saves them as an image through Qt.
 */
#include "edited_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace brantel::testing {

QRgb gradientColour(int index)
{
    return qRgb(index, 255 - index, index / 2);
}

bool saveEdited(const QString& path, int width, int height, const QList<int>& indices)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, gradientColour(indices[y * width + x]));
    // Saving does not create folders, so mkpath comes first; a failure of either step returns
    // false.
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path);
}

} // namespace brantel::testing
