#pragma once
// What the browse dialogs share: they are hidden, never unloaded, between uses, and
// closing one from its title bar is a Cancel: a choice the user walked away from is no choice.

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>

namespace brantel {

class BrowseDialog : public QDialog {
public:
    using QDialog::QDialog;

    // Shows the dialog modally over `owner`, a window opened from the one it belongs to,
    // and gives it back to that window afterwards: the dialog outlives `owner`.
    int execOwnedBy(QWidget* owner)
    {
        const QPointer<QWidget> home = parentWidget();
        setParent(owner, windowFlags());
        const int result = exec();
        setParent(home, windowFlags());
        return result;
    }

protected:
    // reject() is the Cancel button, which empties the hand-over. Left to QDialog, the
    // title bar would hand back the caller's own values, which the caller takes as a choice.
    void closeEvent(QCloseEvent* event) override
    {
        if (isVisible())
            reject();
        event->accept();
    }
};

} // namespace brantel
