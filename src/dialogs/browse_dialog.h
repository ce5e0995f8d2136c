#pragma once
// What the browse dialogs share: they are hidden, never unloaded, between uses, and
// closing one from its title bar hands back nothing, leaving the values the caller set.

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QString>

namespace brantel {

// Everything up to and including the last separator: a folder path without a trailing
// separator names its parent. Empty when there is no separator.
inline QString folderPart(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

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
