/*
 * Reads a file with the bmp format named and, if needed, stretches the picture to the size asked
 * for. A failed read ends in a message box and a null image before any scaling.
 */
#include "preview_image.h"

#include "messages.h"

#include <QImageReader>

namespace brantel {

namespace {

QImage readBitmap(const QString& file)
{
    QImageReader reader(file, "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

// Each dimension is chosen by itself, so proportions may change: a 64 x 48 file requested as 128 x
// 0 becomes 128 x 48. A negative request counts as 0.
QSize stretchedSize(QSize own, QSize requested)
{
    return {requested.width() > 0 ? requested.width() : own.width(),
            requested.height() > 0 ? requested.height() : own.height()};
}

} // namespace

QImage LoadBitmapHandle(Host& host, const QString& file, QSize requested)
{
    const QImage image = readBitmap(file);
    if (image.isNull()) {
        host.messageBox(messages::tr("error loading bitmap."), {}, MessageButtons::Ok,
                        MessageIcon::None);
        return {};
    }
    const QSize size = stretchedSize(image.size(), requested);
    if (size == image.size())
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace brantel
