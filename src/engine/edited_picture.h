#pragma once
// Reading an edited picture that is to be put back into the game's format: any bitmap or
// PNG the image reader takes, refused in one sentence when it cannot stand for the
// original's pixels.

#include <QIODevice>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <variant>

namespace brantel {

// Pixels whose palette index is not an entry of the picture's own palette.
struct IndicesBeyondPalette {
    int paletteSize = 0;
    qsizetype count = 0;
    QPoint first; // row by row from the top left
};

// A PNG read from the start of `file` to its end, unless its size is not `expected`: in a
// palette PNG, the indices beyond its palette as the file stores them (the image reader
// takes such an index as 0).
struct PngScanResult {
    QSize size;
    std::optional<IndicesBeyondPalette> beyondPalette;
};
// What the PNG decoder says is wrong with the file, when it cannot be read.
std::variant<PngScanResult, QString> scanPng(QIODevice& file, QSize expected);
// In a picture read with a colour table.
std::optional<IndicesBeyondPalette> indicesBeyondColourTable(const QImage& image);

// The edited picture at `path`, which must be as large as its original: a picture of
// another size is refused before its pixels are read. On failure the image is null and
// `reason` says why; whatever the decoder printed goes into the reason, not to stderr.
QImage readEditedPicture(const QString& path, QSize originalSize, const QString& originalPath,
                         QString& reason);

} // namespace brantel
