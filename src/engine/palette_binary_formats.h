#pragma once
// The binary palettes: the RIFF palette (red first) and the program's own palette file
// (blue first) behind the same kind of header, and the colour tables of 768 bytes
// (Adobe or raw, 8-bit or 6-bit VGA) and 772 bytes (Adobe, with a count).
//
// RIFF palette:   "RIFF", size, "PAL ", then chunks of id and size; the "data" chunk
//                 holds a version (2 bytes), the count (2 bytes, at most 256) and the
//                 entries Red, Green, Blue, Flags.
// 772-byte table: 256 triples Red, Green, Blue, then the count and the transparent
//                 index, each 16 bits, most significant byte first.

#include "palette_formats.h"

namespace brantel {

inline constexpr qsizetype kRgbTableSize = 256 * 3;
inline constexpr qsizetype kCountedRgbTableSize = kRgbTableSize + 4;

bool looksLikeRiff(QByteArrayView bytes);

// The RIFF palette; when its data chunk comes first and holds 256 entries, which is the
// layout of the program's own palette file, the blue-first reading of it as well.
PaletteDecoding decodeRiffPalette(QByteArrayView bytes);
// The program's own palette file, header not checked; at least 1,048 bytes.
PaletteReading decodeBrantelFile(QByteArrayView bytes);
// 768 bytes: the 8-bit reading, and the 6-bit one when no value is above 63.
QList<PaletteReading> decodeColourTable(QByteArrayView bytes);
// 772 bytes.
PaletteDecoding decodeCountedColourTable(QByteArrayView bytes);

// 768 bytes: the 256 colours, red first: the table's base form, which every reader of it
// takes (some refuse the 772-byte form with a count). A table whose values are all at
// most 63 reads back two ways, and the reader asks which.
QByteArray encodeAdobeColourTable(const Palette& entries);
// 1,048 bytes, 256 entries red first, Flags kept.
QByteArray encodeRiffPalette(const Palette& entries);

} // namespace brantel
