#pragma once
// Game pictures of awkward sizes and paddings, converted by the engine, for checking the
// written bitmaps with decoders that are not ours.

#include "engine/state.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace brantel::testing {

struct SamplePicture {
    QString name;
    int width;
    int height;
    int storedPadding;     // bytes after each stored row
    int trailingBytes = 0; // after the last row; many of them make the padding not count
};

QList<SamplePicture> samplePictures();

// The palette index of the pixel in column x of row y, row 0 being the top row.
std::uint8_t samplePixel(int x, int y);
// Every index a distinct colour.
Palette samplePalette();

// Writes the sample as a game picture, opens it and writes it as a Windows bitmap at
// `bitmapPath`, with the engine and a silent host. Returns whether all went well.
bool convertSample(const SamplePicture& sample, const QString& folder, const QString& bitmapPath);

} // namespace brantel::testing
