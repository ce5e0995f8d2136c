#pragma once
// What every fuzz target shares: a check that stops the run with the reason, and the
// checks that a written bitmap is what its header says.

#include "engine/bitmap_encoder.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace brantel::fuzz {

// Prints the broken rule and aborts, so that libFuzzer keeps the input as a finding.
[[noreturn]] void fail(const char* rule, const char* file, int line);

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::brantel::fuzz::fail(#condition, __FILE__, __LINE__);                                 \
    } while (false)

// The pieces of a written bitmap, joined in file order.
QByteArray joined(StreamedBitmap& bitmap);

// The length of a bitmap row of this width, the width rounded up to 4 bytes: worked out
// here rather than taken from the engine, so that a wrong rounding there cannot pass.
inline std::int64_t expectedRowLength(std::int32_t width)
{
    return (std::int64_t(width) + 3) / 4 * 4;
}

// A written bitmap starts "BM", its bfSize is its length, its pixels start at 1,078, and
// its biSizeImage is the pixel bytes it holds, at least the 4-byte rows of the width.
void checkWrittenBitmap(QByteArrayView file, std::int32_t width, std::int32_t height);

// Whether a bitmap's headers are those of the program's layout, which the Windows bitmap
// decoder reads in place; it widens every other layout.
bool hasProgramLayout(QByteArrayView bitmap);

// Reads a little-endian 32-bit field of the input; the caller checks the length.
std::int32_t field32(QByteArrayView bytes, qsizetype offset);

} // namespace brantel::fuzz
