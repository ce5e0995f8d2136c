/*
 * Works out where a picture's pixels lie, fetches stored bytes from memory or file, and installs a
 * newly read picture in the program's state. The layout comes from header fields clamped to a
 * usable range, and byte ranges are cut to what is stored.
 */
#include "picture.h"

#include "messages.h"
#include "picture_format.h"
#include "vantor_decoder.h"

#include <algorithm>
#include <cstdlib>

namespace brantel {

PixelLayout pixelLayout(const PictureRecord& record, bool isWindowsBitmap)
{
    const std::int64_t width = std::clamp<std::int64_t>(record.biWidth, 0, kLargestDimension);
    // The height is widened before abs, since the lowest 32-bit value has no positive counterpart.
    // Width 5 and height 2 give rows of 8 bytes, bottom first, so pixel (1, 0) is at offset 9.
    if (isWindowsBitmap)
        return {width,
                std::min<std::int64_t>(std::abs(std::int64_t(record.biHeight)), kLargestDimension),
                bitmapRowLength(width), record.biHeight > 0};
    const std::int64_t rows = std::clamp<std::int64_t>(record.biHeight, 0, kLargestDimension);
    std::int64_t padding =
        storedRowPadding(width, rows, std::max<std::int32_t>(record.biSizeImage, 0));
    if (padding > kLargestRowPadding || padding < 0)
        padding = 0;
    return {width, rows, width + padding, false};
}

std::int64_t rowsPerGroup(const PixelLayout& layout)
{
    constexpr std::int64_t groupBytes = 256 * 1024;
    // Rows of 640 bytes give 409 a group. The inner maximum prevents a division by zero, the outer
    // one a group of no rows.
    return std::max<std::int64_t>(groupBytes / std::max<std::int64_t>(layout.rowLength, 1), 1);
}

std::optional<QByteArrayView> storedBytes(const PictureRecord& record, std::int64_t from,
                                          std::int64_t to, QByteArray& buffer, QString& failure)
{
    if (!record.PixelFile) {
        const QByteArray& pixels = record.PixelData;
        // A range past the end gives an empty view, not a failure: of 100 bytes, 90 to 120 yields
        // 10 and 150 to 160 none. A negative start is not caught. This view points into the record
        // and leaves the buffer unused; the one from a file lasts only while the buffer is
        // unchanged.
        from = std::min<std::int64_t>(from, pixels.size());
        to = std::clamp<std::int64_t>(to, from, pixels.size());
        return QByteArrayView(pixels.constData() + from, qsizetype(to - from));
    }
    FileRest& file = *record.PixelFile;
    from = std::min<std::int64_t>(from, file.size());
    to = std::clamp<std::int64_t>(to, from, file.size());
    buffer.resize(qsizetype(to - from));
    if (!file.read(from, buffer.data(), to - from)) {
        failure = messages::sourceUnreadable(file.failure());
        return std::nullopt;
    }
    return QByteArrayView(buffer);
}

std::optional<Palette> Picture::ownColours() const
{
    if (!isWindowsBitmap)
        return std::nullopt;
    return record.ColourTable;
}

void takePicture(State& s, Picture&& picture, const QString& path)
{
    s.IsWindowsBitmap = picture.isWindowsBitmap;
    PictureRecord& r = s.BitmapHeader;
    if (picture.isWindowsBitmap) {
        r = std::move(picture.record);
        // Read from the state's record, because the picture's own has just been moved from.
        s.PaletteTable = r.ColourTable;
    } else {
        r.FileType = picture.record.FileType;
        r.biWidth = picture.record.biWidth;
        r.biHeight = picture.record.biHeight;
        r.biBitCount = picture.record.biBitCount;
        r.biSizeImage = picture.record.biSizeImage;
        r.bfSize = picture.record.bfSize;
        r.PixelData = std::move(picture.record.PixelData);
        // Taken even when null: storedBytes prefers a file, so one left from the picture before
        // would hide the new PixelData.
        r.PixelFile = std::move(picture.record.PixelFile);
        r.PaletteIndex = picture.record.PaletteIndex;
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    // Without a slash the folder is empty and the whole path is the file name; "a/b/c.bmp" splits
    // into "a/b" and "c.bmp".
    s.PictureFolder = path.left(std::max<qsizetype>(slash, 0));
    s.PictureFile = path.mid(slash + 1);
    s.TempBitmapPath = tempBitmapPath(s);
}

} // namespace brantel
