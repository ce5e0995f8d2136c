#include "preview_image.h"

#include "messages.h"

#include <QImageReader>

#include <cstring>
#include <type_traits>
#include <vector>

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

// The pixels of one result row, `bytes` each, from the source columns named. With the size a
// constant, the copy of a pixel is one move rather than a call.
template <typename Bytes>
void copyColumns(const uchar* from, uchar* to, const std::vector<int>& columns, Bytes bytes)
{
    for (const int column : columns) {
        std::memcpy(to, from + column, std::size_t(bytes));
        to += std::size_t(bytes);
    }
}

// The preview's bitmap is 8-bit; an image of less than a byte a pixel is converted to 32 bits.
void copyRow(const uchar* from, uchar* to, const std::vector<int>& columns, int bytes)
{
    switch (bytes) {
    case 1:
        return copyColumns(from, to, columns, std::integral_constant<std::size_t, 1>{});
    case 4:
        return copyColumns(from, to, columns, std::integral_constant<std::size_t, 4>{});
    default:
        return copyColumns(from, to, columns, std::size_t(bytes));
    }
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
    for (int y = 0; y < size.height(); ++y)
        copyRow(image.constScanLine(stretchedSource(y, size.height(), image.height())),
                result.scanLine(y), columns, bytes);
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
