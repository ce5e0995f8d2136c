#pragma once
// Pictures as an image editor saves them, in the colours of gradientPalette().

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>

namespace brantel::testing {

// Entry i of gradientPalette() as a colour: (i, 255 - i, i / 2).
QRgb gradientColour(int index);

// Saves a true-colour picture whose pixels, row by row from the top, have the colours of
// these entries; the file name's extension chooses the format. Makes the folder when missing.
bool saveEdited(const QString& path, int width, int height, const QList<int>& indices);

// An 8-bit palette PNG byte for byte, as no image writer would make it: `indices` row by
// row from the top, and the first `paletteEntries` entries of gradientPalette() (none: no
// palette chunk at all); interlaced, its pixels are stored in the seven passes of Adam7.
QByteArray palettePng(int width, int height, const QByteArray& indices, int paletteEntries,
                      bool interlaced = false);

} // namespace brantel::testing
