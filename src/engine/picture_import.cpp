#include "picture_import.h"

#include "colour_table.h"
#include "messages.h"
#include "picture.h"
#include "vantor_decoder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brantel {

namespace {

// What an edited pixel becomes: an index of the target palette, or why it cannot be one.
enum : int { kNotOpaque = -1, kNotInPalette = -2 };

// Colour to the first target entry that has it. Asked once a pixel of a true-colour picture,
// so it is a small open-addressed table.
class ColourLookup {
public:
    explicit ColourLookup(const QList<QRgb>& target)
    {
        for (int i = 0; i < 256; ++i) {
            Slot& slot = m_slots[slotOf(target[i])];
            if (slot.colour == kEmpty)
                slot = {target[i], i};
            ++m_entriesOfColour[size_t(slot.index)];
        }
    }

    // A target index, or why the colour has none.
    int indexOf(QRgb colour) const
    {
        if (qAlpha(colour) != 255)
            return kNotOpaque;
        const Slot& slot = m_slots[slotOf(colour)];
        return slot.colour == kEmpty ? kNotInPalette : slot.index;
    }

    // Whether the colour of this first entry of its colour is in other entries too.
    bool hasSeveralEntries(int firstIndex) const
    {
        return m_entriesOfColour[size_t(firstIndex)] > 1;
    }

private:
    // Opaque colours only are stored, so 0, a transparent black, marks a free slot: every
    // slot starts free.
    static constexpr QRgb kEmpty = 0;
    static constexpr int kBits = 10; // 1,024 slots for at most 256 colours
    struct Slot {
        QRgb colour;
        int index;
    };

    // The colour's slot, or the free slot where it would go.
    std::uint32_t slotOf(QRgb colour) const
    {
        std::uint32_t at = (colour * 0x9E3779B1u) >> (32 - kBits);
        while (m_slots[at].colour != kEmpty && m_slots[at].colour != colour)
            at = (at + 1) & ((1u << kBits) - 1);
        return at;
    }

    std::array<Slot, 1u << kBits> m_slots{};
    std::array<int, 256> m_entriesOfColour{}; // by the first entry of each colour
};

// Resolves every pixel, row 0 the top row, for images with a colour table and without.
class PixelResolver {
public:
    PixelResolver(const QImage& edited, QList<QRgb> target)
        : m_target(std::move(target)), m_lookup(m_target)
    {
        if (edited.colorCount() > 0) {
            m_image = edited.convertToFormat(QImage::Format_Indexed8);
            const QList<QRgb> table = m_image.colorTable();
            m_ownIndices = table == m_target;
            m_tableIndex.fill(kNotInPalette);
            for (qsizetype i = 0; i < table.size(); ++i)
                m_tableIndex[size_t(i)] = m_ownIndices ? int(i) : m_lookup.indexOf(table[i]);
        } else {
            // Both hold one unpremultiplied 0xAARRGGBB a pixel (alpha 255 in RGB32).
            const bool direct =
                edited.format() == QImage::Format_RGB32 || edited.format() == QImage::Format_ARGB32;
            m_image = direct ? edited : edited.convertToFormat(QImage::Format_ARGB32);
        }
    }

    // The target index (or why there is none) of every pixel of row y; true when every
    // pixel has an index.
    bool resolveRow(int y, int* indices) const
    {
        const uchar* line = m_image.constScanLine(y);
        const int width = m_image.width();
        int lowest = 0;
        if (m_image.format() == QImage::Format_Indexed8) {
            for (int x = 0; x < width; ++x) {
                indices[x] = m_tableIndex[line[x]];
                lowest = std::min(lowest, indices[x]);
            }
            return lowest == 0;
        }
        const QRgb* colours = reinterpret_cast<const QRgb*>(line);
        QRgb last = 0;
        int lastIndex = kUnresolved;
        for (int x = 0; x < width; ++x) {
            // Most neighbours share a colour: look each run's colour up once.
            if (colours[x] != last || lastIndex == kUnresolved) {
                last = colours[x];
                lastIndex = m_lookup.indexOf(last);
            }
            indices[x] = lastIndex;
            lowest = std::min(lowest, lastIndex);
        }
        return lowest == 0;
    }

    // An image in the target's own table keeps its indices as they are.
    bool keepsOwnIndices() const { return m_ownIndices; }

    // The index a resolved pixel takes: the original's at its place while the colour is the
    // one that entry has, otherwise the first entry of the new colour. Counts the changed
    // pixels whose colour more than one entry has.
    int indexFor(int resolved, std::uint8_t original, qsizetype& severalCandidates) const
    {
        if (m_ownIndices)
            return resolved;
        if (m_target[original] == m_target[resolved])
            return original;
        severalCandidates += m_lookup.hasSeveralEntries(resolved) ? 1 : 0;
        return resolved;
    }

    QRgb colourAt(int x, int y) const { return m_image.pixel(x, y); }

private:
    static constexpr int kUnresolved = -3;
    const QList<QRgb> m_target;
    ColourLookup m_lookup;
    QImage m_image;
    bool m_ownIndices = false;
    std::array<int, 256> m_tableIndex{};
};

// Counts a pixel of the kind the refusal is about, and keeps the first with its colour: a
// picture converted with another palette has every pixel refused.
void addPixel(ImportRefusal& refusal, const PixelResolver& pixels, int x, int y)
{
    if (refusal.pixelCount++ == 0) {
        refusal.firstPixel = {x, y};
        refusal.firstColour = pixels.colourAt(x, y);
    }
}

// Most pixels missing from the palette is what a picture converted with another palette
// looks like: what to do about it, after the facts.
QString otherPaletteHint(const ImportRefusal& r, const QString& palettePath,
                         const QString& paletteChoice)
{
    const qint64 pixels = qint64(r.originalSize.width()) * r.originalSize.height();
    if (r.pixelCount * 2 <= pixels)
        return {};
    QString hint = QLatin1Char(' ') +
                   messages::tr("Most of its pixels are not in that palette: the picture was "
                                "probably converted with another palette than %1.")
                       .arg(palettePath);
    if (!paletteChoice.isEmpty())
        hint += QLatin1Char(' ') +
                messages::tr("Choose the palette the conversion used: %1.").arg(paletteChoice);
    return hint;
}

} // namespace

qsizetype GamePictureLayout::offsetOf(int x, int y) const
{
    return kVantorHeaderSize +
           qsizetype(PixelLayout{width, height, rowLength, false}.offsetOf(x, y));
}

std::variant<GamePictureLayout, ImportRefusal> gamePictureLayout(QByteArrayView original)
{
    if (sniffKind(original) != PictureKind::Vantor)
        return ImportRefusal{.reason = ImportRefusal::Reason::NotAGamePicture};
    const qsizetype headerSize = std::min(original.size(), kVantorHeaderSize);
    const auto decoded =
        decodeVantorFields(original.first(headerSize), original.sliced(headerSize));
    if (const auto* problem = std::get_if<PictureProblem>(&decoded))
        return ImportRefusal{.reason = ImportRefusal::Reason::InvalidOriginal,
                             .originalProblem = *problem};
    const VantorPicture& picture = std::get<VantorPicture>(decoded);
    PictureRecord record;
    record.biWidth = picture.width;
    record.biHeight = picture.height;
    record.biSizeImage = picture.sizeImage;
    return GamePictureLayout{.width = picture.width,
                             .height = picture.height,
                             .rowLength = qsizetype(pixelLayout(record, false).rowLength),
                             .storedSize = picture.storedSize,
                             .paletteIndex = picture.paletteIndex};
}

std::variant<RebuiltPicture, ImportRefusal>
rebuildGamePicture(QByteArrayView original, const QImage& edited, const Palette& target)
{
    auto layoutOrRefusal = gamePictureLayout(original);
    if (auto* refusal = std::get_if<ImportRefusal>(&layoutOrRefusal))
        return *refusal;
    const GamePictureLayout& layout = std::get<GamePictureLayout>(layoutOrRefusal);
    using Reason = ImportRefusal::Reason;
    const QSize size(layout.width, layout.height);
    if (edited.size() != size)
        return ImportRefusal{
            .reason = Reason::SizeDiffers, .editedSize = edited.size(), .originalSize = size};

    const PixelResolver pixels(edited, colourTable(target));
    RebuiltPicture rebuilt{original.toByteArray(), 0};
    char* bytes = rebuilt.bytes.data();
    const qsizetype pixelsEnd = kVantorHeaderSize + layout.storedSize;
    // The original's index at a position; beyond the stored bytes the reader shows 0.
    const auto originalAt = [&](qsizetype offset) {
        return offset < pixelsEnd ? std::uint8_t(bytes[offset]) : std::uint8_t(0);
    };
    std::vector<int> row(size_t(layout.width));
    ImportRefusal notOpaque{.reason = Reason::NotOpaque};
    ImportRefusal notInPalette{.reason = Reason::NotInPalette, .originalSize = size};
    ImportRefusal beyondStored{.reason = Reason::BeyondStoredBytes};
    for (int y = 0; y < layout.height; ++y) {
        const bool resolved = pixels.resolveRow(y, row.data());
        const qsizetype rowStart = layout.offsetOf(0, y);
        if (resolved && rowStart + layout.width <= pixelsEnd) {
            // The common case, at speed.
            if (pixels.keepsOwnIndices()) {
                std::copy(row.begin(), row.end(), bytes + rowStart);
                continue;
            }
            for (int x = 0; x < layout.width; ++x)
                bytes[rowStart + x] = char(pixels.indexFor(row[size_t(x)], originalAt(rowStart + x),
                                                           rebuilt.severalCandidates));
            continue;
        }
        for (int x = 0; x < layout.width; ++x) {
            const qsizetype offset = rowStart + x;
            const int found = row[size_t(x)];
            if (found < 0) {
                addPixel(found == kNotOpaque ? notOpaque : notInPalette, pixels, x, y);
                continue;
            }
            const int index = pixels.indexFor(found, originalAt(offset), rebuilt.severalCandidates);
            if (offset < pixelsEnd)
                bytes[offset] = char(index);
            else if (index != 0)
                addPixel(beyondStored, pixels, x, y);
        }
    }
    for (const ImportRefusal& refusal : {notOpaque, notInPalette, beyondStored}) {
        if (refusal.pixelCount > 0)
            return refusal;
    }
    return rebuilt;
}

QString importRefusalText(const ImportRefusal& r, const QString& originalPath,
                          const QString& palettePath, const QString& paletteChoice)
{
    using Reason = ImportRefusal::Reason;
    const QString where = messages::tr("the first at x %1, y %2 from the top left")
                              .arg(r.firstPixel.x())
                              .arg(r.firstPixel.y());
    switch (r.reason) {
    case Reason::NotAGamePicture:
        return messages::tr("The original %1 is not a game picture.").arg(originalPath);
    case Reason::InvalidOriginal:
        return messages::tr("The original %1 is not a valid game picture. %2")
            .arg(originalPath, messages::pictureProblem(r.originalProblem));
    case Reason::SizeDiffers:
        return messages::tr("The edited picture is %1 x %2 pixels; the original %3 is %4 x %5.")
            .arg(r.editedSize.width())
            .arg(r.editedSize.height())
            .arg(originalPath)
            .arg(r.originalSize.width())
            .arg(r.originalSize.height());
    case Reason::NotOpaque:
        return messages::tr("Pixels that are not fully opaque: %1, %2.")
            .arg(r.pixelCount)
            .arg(where);
    case Reason::NotInPalette:
        return messages::tr("Pixels whose colour is not in the palette %1: %2, %3 (red %4, "
                            "green %5, blue %6).")
                   .arg(palettePath)
                   .arg(r.pixelCount)
                   .arg(where)
                   .arg(qRed(r.firstColour))
                   .arg(qGreen(r.firstColour))
                   .arg(qBlue(r.firstColour)) +
               otherPaletteHint(r, palettePath, paletteChoice);
    case Reason::BeyondStoredBytes:
        return messages::tr("Pixels beyond the bytes the original %1 stores, which can only be "
                            "index 0: %2, %3.")
            .arg(originalPath)
            .arg(r.pixelCount)
            .arg(where);
    }
    return {};
}

} // namespace brantel
