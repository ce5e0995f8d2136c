#pragma once
// Opens a picture file (the game's format, or a Windows bitmap after asking) into the
// picture record of the shared state.

#include "host.h"
#include "state.h"

namespace brantel {

// Whether the picture was read; when it was not (missing, declined, not valid), why, in
// the words the user was told.
struct PictureOpenResult {
    bool ok = false;
    QString problem;
    explicit operator bool() const { return ok; }
};

// When the picture is not read, the user has been told and the picture in memory is the
// one before.
PictureOpenResult OpenPicture(State& s, Host& host, const QString& path);

} // namespace brantel
