#include "png_writer.h"

#include "messages.h"
#include "picture.h"
#include "picture_reader.h"
#include "progress_reporting.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cstring>

namespace brantel {

namespace {

// Copies `count` stored bytes from `offset` into a row; positions beyond them stay 0.
void copyStored(uchar* row, const QByteArray& stored, std::int64_t offset, std::int64_t count)
{
    const std::int64_t available = std::clamp<std::int64_t>(stored.size() - offset, 0, count);
    if (available > 0)
        std::memcpy(row, stored.constData() + offset, size_t(available));
}

bool isGreyRamp(const QList<QRgb>& table)
{
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table[i] != qRgb(int(i), int(i), int(i)))
            return false;
    }
    return true;
}

// Opaque entries: the writer then adds no transparency chunk and keeps all 256.
QList<QRgb> colourTable(const Palette& colours)
{
    QList<QRgb> table;
    table.reserve(257);
    for (const PaletteEntry& e : colours)
        table.append(qRgb(e.Red, e.Green, e.Blue));
    // Qt's writer stores a table that is exactly the grey ramp 0 to 255 as a greyscale PNG
    // without a palette. One entry more makes the image not count as greyscale; the writer
    // stores at most 256 entries, so the file still holds exactly the palette's.
    if (isGreyRamp(table))
        table.append(qRgb(0, 0, 1));
    return table;
}

} // namespace

QImage indexedImage(const PictureRecord& picture, bool isWindowsBitmap, const Palette& colours)
{
    const PixelLayout layout = pixelLayout(picture, isWindowsBitmap);
    QImage image(int(layout.width), int(layout.rows), QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    image.setColorTable(colourTable(colours));
    image.fill(0);
    for (int y = 0; y < image.height(); ++y)
        copyStored(image.scanLine(y), picture.PixelData, layout.offsetOf(0, y), layout.width);
    return image;
}

FileWriteResult WritePng(State& s, Host& host, const QString& path)
{
    if (isOpenPictureFile(s, path))
        return {false, path, messages::isThePictureItself()};
    ProgressSink* progress = host.conversionProgress();
    BusyPointer busy(host);
    const QImage image = indexedImage(s.BitmapHeader, s.IsWindowsBitmap, s.PaletteTable);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (image.isNull() || !writer.write(image))
        return {false, path, writer.errorString()};
    if (progress) {
        progress->setProgressTotal(std::int32_t(bytes.size()));
        reportBytes(progress, &ProgressSink::incProgress, bytes.size());
    }
    return writeWholeFile(path, bytes);
}

} // namespace brantel
