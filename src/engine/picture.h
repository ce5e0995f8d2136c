#pragma once
// A picture as the program holds it: the record, its kind, the colours it brings, and the one
// answer to where each of its pixels is stored.

#include "state.h"

#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace brantel {

// Where the rows of a picture lie in its stored bytes.
struct PixelLayout {
    std::int64_t width = 0;
    std::int64_t rows = 0;
    std::int64_t rowLength = 0; // from the start of one stored row to the next
    bool bottomRowFirst = false;

    // The offset in the stored bytes of pixel (x, y), y counted from the top row, as an image
    // editor counts. It can lie beyond the stored bytes; such a pixel has index 0.
    std::int64_t offsetOf(std::int64_t x, std::int64_t y) const
    {
        return (bottomRowFirst ? rows - 1 - y : y) * rowLength + x;
    }
};

// A game picture is stored top row first, each row with its stored padding (none when the
// padding does not describe rows); a Windows bitmap in rows of 4-byte words, bottom row first
// unless its height is negative.
PixelLayout pixelLayout(const PictureRecord& record, bool isWindowsBitmap);

// How many stored rows a writer reads and encodes at a time: about 256 KiB, so that a group
// stays in the processor's cache between being read and being written.
std::int64_t rowsPerGroup(const PixelLayout& layout);

// The stored bytes from `from` up to `to`, or fewer where they end: the record's own in
// memory, or those read from its file (`PixelFile`) into `buffer`. Nothing when the file can
// no longer be read; `failure` then says why.
std::optional<QByteArrayView> storedBytes(const PictureRecord& record, std::int64_t from,
                                          std::int64_t to, QByteArray& buffer, QString& failure);

struct Picture {
    // A game picture fills only the fields its file holds (see takePicture).
    PictureRecord record;
    bool isWindowsBitmap = false;

    // The colours a Windows bitmap brings; a game picture brings none.
    std::optional<Palette> ownColours() const;
};

// The picture becomes the one in memory: its fields (a game picture's others keep the values
// of the picture before, as a read leaves them), its kind, and the colours a Windows bitmap
// brings as the current palette. Names it as read from `path`.
void takePicture(State& s, Picture&& picture, const QString& path);

} // namespace brantel
