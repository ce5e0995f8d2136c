#pragma once
// What the first bytes of a picture file say it is, and why a picture is refused.

#include <QByteArrayView>

#include <cstdint>

namespace brantel {

enum class PictureKind { Vantor, WindowsBitmap, Unknown };

// Only the exact pairs count: "VN" or "vn", "BM" or "bm"; "Bm" and "vN" do not.
PictureKind sniffKind(QByteArrayView firstBytes);

enum class PictureProblem {
    TooShort,            // the file ends before the layout its header declares
    BadDimensions,       // width or height outside 1 to 32,767
    MissingPixels,       // fewer stored bytes than the width and height need
    TooLarge,            // the written bitmap's size would not fit its 32-bit size field
    UnsupportedBitmap,   // a bitmap of a layout, depth or compression the reader does not know
    TrueColourBitmap,    // a bitmap of 16, 24 or 32 bits a pixel, without a colour table
    RunsPastPicture,     // compressed pixels that go past the edge of the picture
    PixelsInsideHeaders, // a bitmap whose pixels would begin within its own headers
};

inline constexpr std::int32_t kLargestDimension = 32767;

// The offsets of a bitmap file as the program writes and reads it.
inline constexpr std::int32_t kBitmapSizeFieldEnd = 2 + 4; // "BM" and bfSize
inline constexpr std::int32_t kBitmapHeadersSize = 14 + 40;
inline constexpr std::int32_t kColourTableSize = 256 * 4;
inline constexpr std::int32_t kBitmapPixelOffset = kBitmapHeadersSize + kColourTableSize;

// Rows of a bitmap file are a whole number of 4-byte words long.
constexpr std::int64_t bitmapRowLength(std::int64_t width)
{
    return (width + 3) / 4 * 4;
}

} // namespace brantel
