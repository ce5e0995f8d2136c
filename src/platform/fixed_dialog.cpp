/*
 * Fixes a dialog's size through its window flags and its layout, which must already exist because
 * it is used without a test.
 */
#include "fixed_dialog.h"

#include "window_kinds.h"

#include <QDialog>
#include <QLayout>

namespace brantel {

void setFixedDialogBorder(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    leaveOutMinimiseAndMaximise(dialog);
}

} // namespace brantel
