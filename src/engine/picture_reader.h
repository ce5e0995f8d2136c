#pragma once
// Opens a picture file (the game's format, or a Windows bitmap after asking) into the
// picture record of the shared state.

#include "host.h"
#include "state.h"

namespace brantel {

class PaletteCache;

// Whether the picture was read; when it was not (missing, declined, not valid), why, in
// the words the user was told. A picture read whose palette the automatic selection did
// not load says why in `paletteProblem`: its colours are still those of the picture before.
struct PictureOpenResult {
    bool ok = false;
    QString problem;
    QString paletteProblem;
    explicit operator bool() const { return ok; }
};

// Where the pixels of a large game picture wait until they are used: in memory, or, for a
// caller that only writes the picture as a bitmap or a PNG, in the picture's file, held
// open until the next picture is read (see StreamedBitmap and StreamedPng).
enum class PixelReading { IntoMemory, AsWritten };
// Stored pixels of more than this many bytes are left in the file when read AsWritten.
inline constexpr qint64 kPixelsLeftInFileAbove = 1 << 20;

struct OpenOptions {
    PixelReading reading = PixelReading::IntoMemory;
    // A batch's palette look-up, so that automatic selection finds and reads each palette
    // once for the run. Without one every picture looks again and sees the palette files
    // as they are on disk now.
    PaletteCache* palettes = nullptr;
};

// Whether writing `path` would replace the file of the picture in memory (a link to it, say).
bool isOpenPictureFile(const State& s, const QString& path);

// When the picture is not read, the user has been told and the picture in memory is the
// one before.
PictureOpenResult OpenPicture(State& s, Host& host, const QString& path,
                              const OpenOptions& options = {});

} // namespace brantel
