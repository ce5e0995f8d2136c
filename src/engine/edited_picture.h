#pragma once
// Reading an edited picture that is to be put back into the game's format: any bitmap or
// PNG, refused in one sentence when it cannot stand for the original's pixels.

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

// In a picture with a colour table of fewer than 256 entries.
std::optional<IndicesBeyondPalette> indicesBeyondColourTable(const QImage& image);

// A PNG from the start of `file`: a palette PNG as Format_Indexed8 with its palette's
// entries (their alpha from its transparency chunk) and its indices as stored, even those
// beyond its palette; any other as Format_ARGB32, 16-bit values rounded to 8 bits. When
// its size is not `expected` only its header is read, and the image is null.
struct DecodedPng {
    QSize size;
    QImage image;
};
// What the decoder says is wrong with the file, when it cannot be read.
std::variant<DecodedPng, QString> decodePng(QIODevice& file, QSize expected);

// The edited picture at `path`, which must be as large as its original: a picture of
// another size is refused before its pixels are read. On failure the image is null and
// `reason` says why; whatever a decoder printed goes into the reason, not to stderr.
QImage readEditedPicture(const QString& path, QSize originalSize, const QString& originalPath,
                         QString& reason);

} // namespace brantel
