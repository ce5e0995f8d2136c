#include "thumbnail.h"

#include "engine/bitmap_decoder.h"
#include "engine/bitmap_encoder.h"
#include "engine/messages.h"
#include "engine/picture_pixels.h"
#include "engine/picture_reader.h"
#include "engine/vantor_decoder.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace brantel {

namespace {

using IndexAt = std::function<std::uint8_t(int x, int y)>;

QList<QRgb> colourTable(const Palette& colours)
{
    QList<QRgb> table;
    table.reserve(int(colours.size()));
    for (const PaletteEntry& e : colours)
        table.append(qRgb(e.Red, e.Green, e.Blue));
    return table;
}

// Each thumbnail pixel takes the picture's pixel under its centre.
QImage sampled(QSize picture, int side, const Palette& colours, const IndexAt& indexAt)
{
    const QSize size = thumbnailSize(picture, side);
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(colourTable(colours));
    for (int ty = 0; ty < size.height(); ++ty) {
        const int y = int((2 * qint64(ty) + 1) * picture.height() / (2 * qint64(size.height())));
        uchar* line = image.scanLine(ty);
        for (int tx = 0; tx < size.width(); ++tx)
            line[tx] = indexAt(
                int((2 * qint64(tx) + 1) * picture.width() / (2 * qint64(size.width()))), y);
    }
    return image;
}

// A game picture's record, as far as its pixels' places go.
PictureRecord gamePictureRecord(const VantorPicture& picture)
{
    PictureRecord r;
    r.biWidth = picture.width;
    r.biHeight = picture.height;
    r.biSizeImage = picture.sizeImage;
    r.PixelData = picture.pixels;
    return r;
}

Thumbnail fromMemory(const PictureRecord& r, bool isWindowsBitmap, const ChosenColours& colours,
                     int side)
{
    const QSize size(r.biWidth, std::abs(r.biHeight));
    return {
        sampled(size, side, colours.colours,
                [&](int x, int y) { return pixelIndexAt(r, isWindowsBitmap, x, y).value_or(0); }),
        colours.problem};
}

// The stored rows of a game picture left in its file, read one at a time as the thumbnail
// reaches them; a position beyond the stored bytes has index 0.
class RowsInFile {
public:
    RowsInFile(FileRest& rest, const PictureRecord& r)
        : m_rest(rest), m_rowLength(vantorRowLayout(r).storedRowLength), m_width(r.biWidth)
    {}

    std::uint8_t at(int x, int y)
    {
        if (y != m_y)
            readRow(y);
        return x < m_row.size() ? std::uint8_t(m_row[x]) : 0;
    }
    bool failed() const { return m_failed; }

private:
    void readRow(int y)
    {
        m_y = y;
        const qint64 start = qint64(y) * m_rowLength;
        m_row.resize(qsizetype(std::clamp<qint64>(m_rest.size() - start, 0, m_width)));
        if (!m_row.isEmpty() && !m_rest.read(start, m_row.data(), m_row.size())) {
            m_failed = true;
            m_row.clear();
        }
    }

    FileRest& m_rest;
    const qint64 m_rowLength;
    const qint64 m_width;
    int m_y = -1;
    QByteArray m_row;
    bool m_failed = false;
};

Thumbnail gamePictureInFile(const QString& path, const FileReadResult& file,
                            const ThumbnailColours& colours, PaletteCache& palettes, int side)
{
    FileRest& rest = *file.rest;
    auto decoded = decodeVantorHeader(file.head, rest.size());
    if (const auto* problem = std::get_if<PictureProblem>(&decoded))
        return {{}, messages::pictureProblem(*problem)};
    const VantorPicture& picture = std::get<VantorPicture>(decoded);
    char index[kVantorPaletteIndexSize];
    if (!rest.read(vantorPaletteIndexOffset(picture), index, sizeof index))
        return {{}, messages::pictureUnreadable(path, rest.failure())};
    rest.truncate(picture.storedSize);

    const ChosenColours chosen = coloursForIndex(
        colours, palettes, readVantorPaletteIndex(QByteArrayView(index, sizeof index)));
    RowsInFile rows(rest, gamePictureRecord(picture));
    QImage image = sampled(QSize(picture.width, picture.height), side, chosen.colours,
                           [&](int x, int y) { return rows.at(x, y); });
    if (rows.failed())
        return {{}, messages::pictureUnreadable(path, rest.failure())};
    return {std::move(image), chosen.problem};
}

Thumbnail gamePicture(FileReadResult& file, const ThumbnailColours& colours, PaletteCache& palettes,
                      int side)
{
    auto decoded = decodeVantor(file.head, std::move(file.bytes));
    if (const auto* problem = std::get_if<PictureProblem>(&decoded))
        return {{}, messages::pictureProblem(*problem)};
    const VantorPicture& picture = std::get<VantorPicture>(decoded);
    return fromMemory(gamePictureRecord(picture), false,
                      coloursForIndex(colours, palettes, picture.paletteIndex), side);
}

// A Windows bitmap is always in its own colours.
Thumbnail windowsBitmap(const QString& path, FileReadResult& file, int side)
{
    if (file.rest) {
        file.bytes = QByteArray(qsizetype(file.rest->size()), Qt::Uninitialized);
        if (!file.rest->read(0, file.bytes.data(), file.bytes.size()))
            return {{}, messages::pictureUnreadable(path, file.rest->failure())};
    }
    auto decoded = decodeWindowsBitmap(file.head, std::move(file.bytes));
    if (const auto* problem = std::get_if<PictureProblem>(&decoded))
        return {{}, messages::pictureProblem(*problem)};
    const PictureRecord& r = std::get<PictureRecord>(decoded);
    return fromMemory(r, true, {r.ColourTable, {}}, side);
}

} // namespace

QSize thumbnailSize(QSize picture, int side)
{
    const double scale = std::min(double(side) / picture.width(), double(side) / picture.height());
    return {std::max(1, int(std::lround(picture.width() * scale))),
            std::max(1, int(std::lround(picture.height() * scale)))};
}

Thumbnail makeThumbnail(const QString& path, const ThumbnailColours& colours,
                        PaletteCache& palettes, int side)
{
    FileReadResult file =
        readWholeFile(path, kLargestPictureFile, kVantorHeaderSize, kPixelsLeftInFileAbove);
    if (!file.ok)
        return {{},
                file.notAFile ? messages::pictureMissing()
                              : messages::pictureUnreadable(path, file.reason)};
    switch (sniffKind(file.head)) {
    case PictureKind::Vantor:
        return file.rest ? gamePictureInFile(path, file, colours, palettes, side)
                         : gamePicture(file, colours, palettes, side);
    case PictureKind::WindowsBitmap:
        return windowsBitmap(path, file, side);
    case PictureKind::Unknown:
        break;
    }
    return {{}, messages::notValidBitmap()};
}

} // namespace brantel
