#pragma once
// Draws the temporary bitmap into the preview window.

#include "engine/host.h"
#include "engine/state.h"

namespace brantel {

class frmPreviewToolbar;

// Reloads TempBitmapPath from disk on every call: at its own size times the window's zoom
// (at 1x, what does not fit is clipped), or, when the zoom is "fit" (as it is without
// ResizeFit until the user zooms), stretched to Picture1. Draws whether the window is
// shown or not.
void ShowPreview(State& s, Host& host, frmPreviewToolbar& window);

// Writes the picture in memory to TempBitmapPath in the current colours and draws it;
// a bitmap that cannot be written is reported instead.
void RewritePreview(State& s, Host& host, frmPreviewToolbar& window);

} // namespace brantel
