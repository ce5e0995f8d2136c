#pragma once
// Puts an edited picture back into the game's format: the original file with the palette
// index of every pixel replaced, each at the position the reader takes it from, and every
// other byte (header, stored row padding, the bytes after the pixels, the palette index and
// anything after it) as it was. Pure: bytes and an image in, the new file or a reason out.

#include "picture_format.h"
#include "state.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <variant>

namespace brantel {

// Where a game picture keeps its pixels.
struct GamePictureLayout {
    int width = 0;
    int height = 0;
    qsizetype rowLength = 0;  // the width plus the stored row padding the reader goes by
    qsizetype storedSize = 0; // S: positions from here on are not the picture's bytes
    std::int32_t paletteIndex = 0;

    // Offset in the file of the pixel in column x of row y, row 0 being the top row.
    qsizetype offsetOf(int x, int y) const;
};

struct ImportRefusal {
    enum class Reason {
        NotAGamePicture,  // the original does not start as a game picture does
        InvalidOriginal,  // ... or its layout is not valid (see `originalProblem`)
        SizeDiffers,      // the edited picture's width or height is not the original's
        NotOpaque,        // pixels with an alpha below 255
        NotInPalette,     // pixels whose colour no entry of the target palette has
        BeyondStoredBytes // pixels the original holds no byte for, edited to another index than 0
    };
    Reason reason = Reason::NotAGamePicture;
    PictureProblem originalProblem = PictureProblem::TooShort;
    QSize editedSize{};
    QSize originalSize{};
    qsizetype pixelCount = 0; // pixels of the kind refused
    QPoint firstPixel{};      // the first of them, row by row from the top left
    QRgb firstColour = 0;
};

std::variant<GamePictureLayout, ImportRefusal> gamePictureLayout(QByteArrayView original);

struct RebuiltPicture {
    QByteArray bytes;
    // Pixels whose colour changed and that more than one palette entry has: each took the
    // first of them, which need not be the one the editor meant.
    qsizetype severalCandidates = 0;
};

// The target palette's index for each pixel: the edited image's own indices when its colour
// table is exactly that palette; otherwise the original's index wherever the pixel still has
// that entry's colour (so that entries of equal colour keep their indices, whatever the
// editor did to its palette), and the first entry of the pixel's exact colour where the
// colour changed.
std::variant<RebuiltPicture, ImportRefusal>
rebuildGamePicture(QByteArrayView original, const QImage& edited, const Palette& target);

// The refusal as a sentence; the paths name the original and the palette used, and
// `paletteChoice` says how the user chooses another palette.
QString importRefusalText(const ImportRefusal& refusal, const QString& originalPath,
                          const QString& palettePath, const QString& paletteChoice);

} // namespace brantel
