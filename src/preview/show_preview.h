#pragma once
// Draws the temporary bitmap into the preview window.

#include "engine/host.h"
#include "engine/state.h"

namespace brantel {

class frmPreviewToolbar;

// Reloads TempBitmapPath from disk on every call: with ResizeFit at its own size (what does
// not fit is clipped), otherwise stretched to Picture1. Draws whether the window is shown
// or not.
void ShowPreview(State& s, Host& host, frmPreviewToolbar& window);

} // namespace brantel
