#pragma once
// The kinds of window the program shows, with the frame the window manager should give each.

class QDialog;
class QWidget;

namespace brantel {

enum class Border { Fixed, Sizable };

// A tool window: a caption and a close button, no minimise or maximise button, no entry in
// the task bar.
void makeToolWindow(QWidget& window, Border border);

// A dialog of a fixed size: a caption and a close button, no minimise or maximise button.
void makeFixedDialog(QDialog& dialog);

} // namespace brantel
