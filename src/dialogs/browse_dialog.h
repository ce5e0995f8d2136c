#pragma once
// What the browse dialogs share: they are hidden, never unloaded, between uses, and
// closing one from its title bar hands back nothing, leaving the values the caller set.

#include <QCloseEvent>
#include <QDialog>

namespace brantel {

class BrowseDialog : public QDialog {
public:
    using QDialog::QDialog;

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
