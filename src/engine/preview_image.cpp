#include "preview_image.h"

#include "messages.h"

#include <QImageReader>

#include <cstring>
#include <vector>

namespace brantel {

namespace {

QImage readBitmap(const QString& file)
{
    QImageReader reader(file, "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

QSize stretchedSize(QSize own, QSize requested)
{
    return {requested.width() > 0 ? requested.width() : own.width(),
            requested.height() > 0 ? requested.height() : own.height()};
}

// Each pixel of the result is the source pixel that stretchedSource names, copied whole.
QImage stretched(const QImage& source, QSize size)
{
    QImage image = source.depth() % 8 == 0 ? source : source.convertToFormat(QImage::Format_RGB32);
    QImage result(size, image.format());
    result.setColorTable(image.colorTable());
    const int bytes = image.depth() / 8;
    std::vector<int> columns(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[size_t(x)] = stretchedSource(x, size.width(), image.width()) * bytes;
    for (int y = 0; y < size.height(); ++y) {
        const uchar* from = image.constScanLine(stretchedSource(y, size.height(), image.height()));
        uchar* to = result.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            std::memcpy(to + qsizetype(x) * bytes, from + columns[size_t(x)], size_t(bytes));
    }
    return result;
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
    return stretched(image, size);
}

} // namespace brantel
