#include "thumbnail.h"

#include "engine/colour_table.h"
#include "engine/messages.h"
#include "engine/picture_opening.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brantel {

namespace {

// Answers as a user who opens every picture only to look at it: a Windows bitmap is opened
// without asking, and nothing is shown.
class LookingHost : public Host {
public:
    MessageAnswer messageBox(const QString&, const QString&, MessageButtons, MessageIcon) override
    {
        return MessageAnswer::Ok;
    }
    bool confirmOpenWindowsBitmap() override { return true; }
    bool choosePalette(const QStringList&) override { return false; }
};

// The stored bytes of each row, top row first, as far as they are stored (the rest of a
// row has index 0): from memory, or read a row at a time from the file that holds a large
// picture's pixels, so that only the rows the thumbnail shows are read.
class StoredRows {
public:
    explicit StoredRows(const Picture& picture)
        : m_layout(pixelLayout(picture.record, picture.isWindowsBitmap)),
          m_file(picture.record.PixelFile.get()), m_memory(picture.record.PixelData),
          // In memory the stored bytes are followed by one zero byte.
          m_stored(m_file ? m_file->size() : std::max<qint64>(m_memory.size() - 1, 0))
    {}

    QSize size() const { return {int(m_layout.width), int(m_layout.rows)}; }

    QByteArrayView row(int y)
    {
        const qint64 start = m_layout.offsetOf(0, y);
        const qsizetype present =
            qsizetype(std::clamp<qint64>(m_stored - start, 0, m_layout.width));
        if (!m_file)
            return m_memory.sliced(start, present);
        m_row.resize(present);
        if (present > 0 && !m_file->read(start, m_row.data(), present)) {
            m_failed = true;
            return {};
        }
        return m_row;
    }
    // Why a row could not be read, or nothing.
    std::optional<QString> failure() const
    {
        return m_failed ? std::optional(m_file->failure()) : std::nullopt;
    }

private:
    const PixelLayout m_layout;
    FileRest* m_file;
    const QByteArrayView m_memory;
    const qint64 m_stored;
    QByteArray m_row;
    bool m_failed = false;
};

// The picture's position under the centre of thumbnail position `t`.
qsizetype nearest(int t, int thumbnail, int whole)
{
    return qsizetype((2 * qint64(t) + 1) * whole / (2 * qint64(thumbnail)));
}

// Each thumbnail pixel takes the picture's pixel under its centre. The columns are the same
// for every row: worked out once.
QImage sampled(StoredRows& rows, int side, const Palette& colours)
{
    const QSize picture = rows.size();
    const QSize size = thumbnailSize(picture, side);
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(colourTable(colours));
    std::vector<qsizetype> columns(size_t(size.width()));
    for (int tx = 0; tx < size.width(); ++tx)
        columns[size_t(tx)] = nearest(tx, size.width(), picture.width());
    for (int ty = 0; ty < size.height(); ++ty) {
        const QByteArrayView row = rows.row(int(nearest(ty, size.height(), picture.height())));
        uchar* line = image.scanLine(ty);
        for (int tx = 0; tx < size.width(); ++tx) {
            const qsizetype x = columns[size_t(tx)];
            line[tx] = x < row.size() ? uchar(row[x]) : 0;
        }
    }
    return image;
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
    LookingHost host;
    const PictureOpening opened = openPicture(path, host, PixelReading::AsWritten);
    if (const auto* refusal = std::get_if<OpenRefusal>(&opened))
        return {{}, refusal->text};
    const Picture& picture = std::get<Picture>(opened);
    const ChosenColours chosen = coloursFor(picture, colours, palettes);
    StoredRows rows(picture);
    QImage image = sampled(rows, side, chosen.colours);
    if (const std::optional<QString> failure = rows.failure())
        return {{}, messages::pictureUnreadable(path, *failure)};
    return {std::move(image), chosen.problem};
}

} // namespace brantel
