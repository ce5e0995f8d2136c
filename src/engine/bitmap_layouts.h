#pragma once
// The palette bitmap layouts the reader knows, one table for each choice a file makes.
//
// File header (14 bytes), then the information header, whose first field is its size:
//
//   size  kind                     fields after the size
//   12    OS/2 1.x core header     16-bit width and height, planes, bit count
//   16    OS/2 2.x, cut short      32-bit width and height, planes, bit count
//   40    Windows                  ... compression, biSizeImage, resolution, colours used,
//                                  colours important
//   52    Windows, with RGB masks  the 40-byte fields, then masks the reader has no use for
//   56    Windows, with RGBA masks
//   64    OS/2 2.x full header     the 40-byte fields, then units, rendering, encoding
//   108   Windows version 4        ... colour space, end points, gamma
//   124   Windows version 5        ... intent, profile
//
// The colour table follows the information header: entries of Blue, Green, Red (three bytes
// after a 12-byte header, four with Flags after the others), as many as biClrUsed says or,
// when it is 0, as the bit count allows; the pixels begin at bfOffBits.

#include <array>
#include <cstdint>
#include <optional>

namespace brantel {

inline constexpr std::int32_t kFileHeaderSize = 14;

struct InfoHeaderLayout {
    std::int32_t size = 0;
    bool shortDimensions = false; // 16-bit width and height
    bool hasCompression = false;  // the fields from biCompression on are present
    int colourEntrySize = 4;
};

inline constexpr std::array kInfoHeaderLayouts{
    InfoHeaderLayout{12, true, false, 3},  InfoHeaderLayout{16, false, false, 4},
    InfoHeaderLayout{40, false, true, 4},  InfoHeaderLayout{52, false, true, 4},
    InfoHeaderLayout{56, false, true, 4},  InfoHeaderLayout{64, false, true, 4},
    InfoHeaderLayout{108, false, true, 4}, InfoHeaderLayout{124, false, true, 4},
};

constexpr std::optional<InfoHeaderLayout> infoHeaderLayout(std::int32_t size)
{
    for (const InfoHeaderLayout& layout : kInfoHeaderLayouts) {
        if (layout.size == size)
            return layout;
    }
    return std::nullopt;
}

// How the pixels are stored; the same codes in the Windows and the OS/2 headers.
enum class PixelCoding { Uncompressed, RunLength8, RunLength4 };

struct CompressionLayout {
    std::int32_t code = 0;
    std::int16_t bitCount = 0; // 0: any palette depth
    PixelCoding coding = PixelCoding::Uncompressed;
};

inline constexpr std::array kCompressionLayouts{
    CompressionLayout{0, 0, PixelCoding::Uncompressed},
    CompressionLayout{1, 8, PixelCoding::RunLength8},
    CompressionLayout{2, 4, PixelCoding::RunLength4},
};

constexpr std::optional<PixelCoding> pixelCoding(std::int32_t compression, std::int16_t bitCount)
{
    for (const CompressionLayout& layout : kCompressionLayouts) {
        if (layout.code == compression && (layout.bitCount == 0 || layout.bitCount == bitCount))
            return layout.coding;
    }
    return std::nullopt;
}

// Bit counts of pictures with a colour table, and of those without one.
inline constexpr std::array<std::int16_t, 3> kPaletteBitCounts{1, 4, 8};
inline constexpr std::array<std::int16_t, 3> kTrueColourBitCounts{16, 24, 32};

// The run-length codes: a count of 0 and then one of these; any larger second byte starts
// that many pixels stored as they are, padded to a whole 16-bit word.
inline constexpr std::uint8_t kEndOfLine = 0;
inline constexpr std::uint8_t kEndOfPicture = 1;
inline constexpr std::uint8_t kDelta = 2; // then the steps right and up, one byte each

// A run of 2 bytes holds at most 255 pixels. A compressed picture declaring more than twice
// that many pixels for each of its bytes (room for rows its codes end early) cannot be what
// it claims, and is refused before its rows are made.
inline constexpr std::int64_t kMostPixelsPerCompressedByte = 255;

} // namespace brantel
