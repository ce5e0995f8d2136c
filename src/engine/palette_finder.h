#pragma once
// Chooses the palette file for the palette index of the picture just read, by the one
// palette policy, as the desktop program does: a picture of index 0 takes the temporary
// palette, and the user chooses among several files.

#include "host.h"
#include "palette_cache.h"
#include "palette_policy.h"
#include "state.h"

namespace brantel {

// Whether the picture has the palette chosen for it, and when not, why: the user closed the
// choice (the palette before is loaded again), or the file chosen could not be read (the
// user has been told what was wrong with it, and the palette table is as it was).
struct PaletteFound {
    bool ok = false;
    QString problem;
    explicit operator bool() const { return ok; }
};

// Sets PalettePath and why it was chosen (the label shows them), and loads it. A batch
// passes its cache, so that each palette index is looked up and each file read once (the
// temporary palette excepted). The choice among several matches is asked every time; when
// it is closed, PalettePath stays as it was.
PaletteFound FindPalette(State& s, Host& host, PaletteCache* cache = nullptr);

// Asks the host among several palette files, and takes the answer it leaves in PalettePath;
// nothing, and PalettePath as it was, when the question is closed.
ChooseAmong askingHost(State& s, Host& host);

} // namespace brantel
