#pragma once
// Draws the temporary bitmap into the preview window.

#include "engine/host.h"
#include "engine/state.h"

namespace brantel {

class frmPreviewToolbar;

// Reloads TempBitmapPath from disk on every call: at its own size for the window to draw
// times its zoom step (what does not fit scrolls), fitted into Picture1 with its
// proportions kept, or stretched to Picture1 (as without ResizeFit until the user zooms).
// Draws whether the window is shown or not.
void ShowPreview(State& s, Host& host, frmPreviewToolbar& window);

// Writes the picture in memory to TempBitmapPath in the current colours and draws it;
// a bitmap that cannot be written is reported instead.
void RewritePreview(State& s, Host& host, frmPreviewToolbar& window);

} // namespace brantel
