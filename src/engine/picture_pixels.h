#pragma once
// The palette indices of the picture in memory by position, as an image editor counts:
// x from the left, y from the top row, whichever order the rows are stored in. A position
// beyond the stored bytes has index 0, as in every bitmap written from the picture.

#include "state.h"

#include <array>
#include <cstdint>
#include <optional>

namespace brantel {

// Nothing outside the picture.
std::optional<std::uint8_t> pixelIndexAt(const PictureRecord& picture, bool isWindowsBitmap, int x,
                                         int y);

// How many pixels of the picture have this index; row padding does not count.
std::int64_t pixelsOfIndex(const PictureRecord& picture, bool isWindowsBitmap, std::uint8_t index);

// The same for every index at once: how many pixels have index i.
std::array<std::int64_t, 256> pixelCounts(const PictureRecord& picture, bool isWindowsBitmap);

} // namespace brantel
