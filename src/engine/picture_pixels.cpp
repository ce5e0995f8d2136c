/*
 * Looks up and tallies palette indices in a picture's pixel bytes. Both tallies run over
 * visitRows, which walks the picture from its top row and splits each row into stored and missing
 * pixels; the single look-up makes the same distinction for one position. All of it reads
 * PixelData, not PixelFile, so the pixels must already be in memory.
 */
#include "picture_pixels.h"

#include "picture.h"

#include <algorithm>
#include <cstdlib>

namespace brantel {

namespace {

// The stored bytes, without the trailing zero the record keeps beyond them.
std::int64_t storedByteCount(const PictureRecord& picture)
{
    // An empty PixelData would give -1; held at 0, it makes every pixel count as missing.
    return std::max<std::int64_t>(picture.PixelData.size() - 1, 0);
}

// Calls visit(row, present, missing) for each row top to bottom: the row's stored pixel
// bytes, how many there are, and how many of its pixels lie beyond the stored bytes.
template <typename Visit>
void visitRows(const PictureRecord& picture, bool isWindowsBitmap, Visit visit)
{
    const PixelLayout layout = pixelLayout(picture, isWindowsBitmap);
    const std::int64_t stored = storedByteCount(picture);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.PixelData.constData());
    for (std::int64_t y = 0; y < layout.rows; ++y) {
        const std::int64_t start = layout.offsetOf(0, y);
        // With a width of 10 and 4 stored bytes left from the row's start, 4 are present and 6
        // missing. A row starting past the end gives a negative difference, held at 0; the upper
        // limit keeps row padding out.
        const std::int64_t present = std::clamp<std::int64_t>(stored - start, 0, layout.width);
        // For a row that starts past the stored bytes, the minimum keeps the pointer within the
        // buffer.
        visit(bytes + std::min(start, stored), present, layout.width - present);
    }
}

} // namespace

std::optional<std::uint8_t> pixelIndexAt(const PictureRecord& picture, bool isWindowsBitmap, int x,
                                         int y)
{
    const PixelLayout layout = pixelLayout(picture, isWindowsBitmap);
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.rows)
        return std::nullopt;
    const std::int64_t offset = layout.offsetOf(x, y);
    if (offset >= storedByteCount(picture))
        return std::uint8_t(0);
    return std::uint8_t(picture.PixelData[qsizetype(offset)]);
}

std::int64_t pixelsOfIndex(const PictureRecord& picture, bool isWindowsBitmap, std::uint8_t index)
{
    std::int64_t count = 0;
    visitRows(picture, isWindowsBitmap,
              [&](const std::uint8_t* row, std::int64_t present, std::int64_t missing) {
                  count += std::count(row, row + present, index);
                  if (index == 0)
                      count += missing;
              });
    return count;
}

std::array<std::int64_t, 256> pixelCounts(const PictureRecord& picture, bool isWindowsBitmap)
{
    std::array<std::int64_t, 256> counts{};
    visitRows(picture, isWindowsBitmap,
              [&](const std::uint8_t* row, std::int64_t present, std::int64_t missing) {
                  for (const std::uint8_t* pixel = row; pixel != row + present; ++pixel)
                      ++counts[*pixel];
                  // With the missing pixels added, the counts sum to width times rows.
                  counts[0] += missing;
              });
    return counts;
}

} // namespace brantel
