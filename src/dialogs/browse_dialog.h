#pragma once
// What the browse dialogs share: they are hidden, never unloaded, between uses, and
// closing one from its title bar hands back nothing, leaving the values the caller set.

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
    // reject() is the Cancel button, which empties the hand-over; the title bar is not.
    void closeEvent(QCloseEvent* event) override
    {
        if (isVisible())
            QDialog::done(Rejected);
        event->accept();
    }
};

} // namespace brantel
