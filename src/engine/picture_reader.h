#pragma once
// Opens a picture file (the game's format, or a Windows bitmap after asking) into the
// picture record of the shared state, as the desktop program does.

#include "host.h"
#include "picture_opening.h"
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
// one before. A Windows bitmap's colours are kept in the temporary palette of the state's
// temporary folder, when it has one.
PictureOpenResult OpenPicture(State& s, Host& host, const QString& path,
                              const OpenOptions& options = {});

} // namespace brantel
