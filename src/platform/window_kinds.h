#pragma once
// The kinds of window the program shows, with the frame the window manager should give each.

class QWidget;

namespace brantel {

enum class Border { Fixed, Sizable };

// A tool window: a caption and a close button, no minimise or maximise button, no entry in
// the task bar.
void makeToolWindow(QWidget& window, Border border);

// Asks the window manager for no minimise and no maximise button, also where it does not
// heed the window's flags for them. Call before the window is first shown.
void leaveOutMinimiseAndMaximise(QWidget& window);

} // namespace brantel
