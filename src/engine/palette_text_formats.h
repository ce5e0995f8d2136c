#pragma once
// The two text palettes: JASC-PAL and GIMP palette (.gpl). Each colour is a line of
// three whole numbers from 0 to 255, red first; nothing out of range is cut down to fit.

#include "palette_formats.h"

namespace brantel {

// The bytes begin with the format's first line (after a byte order mark, if any).
bool looksLikeJasc(QByteArrayView bytes);
bool looksLikeGimp(QByteArrayView bytes);
// Lines of printable text: what no colour table of binary values looks like.
bool looksLikeText(QByteArrayView bytes);

PaletteDecoding decodeJascPalette(QByteArrayView bytes);
PaletteDecoding decodeGimpPalette(QByteArrayView bytes);

// All 256 entries; Flags have no place in either format.
QByteArray encodeJascPalette(const Palette& entries);
// With the palette's name before the columns (a reader that finds no Name: line takes the
// Columns: line for a colour), and each colour's name where one is given ("Index N" where
// none is).
QByteArray encodeGimpPalette(const Palette& entries, const QString& name,
                             const QStringList& colourNames);

} // namespace brantel
