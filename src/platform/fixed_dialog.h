#pragma once
// The border of a dialog that keeps the size of its contents: a title and a close button,
// no minimise or maximise button, no resizing.

class QDialog;

namespace brantel {

// Call once the dialog's layout is set up.
void setFixedDialogBorder(QDialog& dialog);

} // namespace brantel
