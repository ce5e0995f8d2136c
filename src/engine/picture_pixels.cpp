#include "picture_pixels.h"

#include "picture.h"

#include <algorithm>
#include <cstdlib>

namespace brantel {

namespace {

// The stored bytes, without the trailing zero the record keeps beyond them.
std::int64_t storedBytes(const PictureRecord& picture)
{
    return std::max<std::int64_t>(picture.PixelData.size() - 1, 0);
}

} // namespace

std::optional<std::uint8_t> pixelIndexAt(const PictureRecord& picture, bool isWindowsBitmap, int x,
                                         int y)
{
    const PixelLayout layout = pixelLayout(picture, isWindowsBitmap);
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.rows)
        return std::nullopt;
    const std::int64_t offset = layout.offsetOf(x, y);
    if (offset >= storedBytes(picture))
        return std::uint8_t(0);
    return std::uint8_t(picture.PixelData[qsizetype(offset)]);
}

std::int64_t pixelsOfIndex(const PictureRecord& picture, bool isWindowsBitmap, std::uint8_t index)
{
    const PixelLayout layout = pixelLayout(picture, isWindowsBitmap);
    const std::int64_t stored = storedBytes(picture);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.PixelData.constData());
    std::int64_t count = 0;
    for (std::int64_t y = 0; y < layout.rows; ++y) {
        const std::int64_t start = layout.offsetOf(0, y);
        const std::int64_t present = std::clamp<std::int64_t>(stored - start, 0, layout.width);
        if (present > 0)
            count += std::count(bytes + start, bytes + start + present, index);
        if (index == 0)
            count += layout.width - present; // beyond the stored bytes
    }
    return count;
}

} // namespace brantel
