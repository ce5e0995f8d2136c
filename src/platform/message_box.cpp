/*
 * Shows a message box, waits for it to close and returns the button that answered it. Both
 * overloads build the box themselves and leave the default button and the waiting to runBox; the
 * second also carries the state of a check box in and out.
 */
#include "message_box.h"

#include "busy_pointer.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace brantel {

namespace {

// The answer of a box shown and closed; closed by its title bar, the answer Escape gives.
QMessageBox::StandardButton runBox(QMessageBox& box, QMessageBox::StandardButtons buttons)
{
    box.setTextFormat(Qt::PlainText); // file names are text, never markup
    // The order of this list is the order of preference, and the first button on offer wins: with
    // Yes, No and No to All, Enter gives No to All; with Ok and Cancel, it gives Ok. When none of
    // the three is offered, the choice stays with Qt.
    for (QMessageBox::StandardButton first :
         {QMessageBox::NoToAll, QMessageBox::Yes, QMessageBox::Ok}) {
        if (buttons.testFlag(first)) {
            box.setDefaultButton(first);
            break;
        }
    }
    NormalPointerScope normalPointer;
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    return box.standardButton(clicked ? clicked : box.escapeButton());
}

} // namespace

QString programTitle()
{
    return QStringLiteral("Brantel");
}

QMessageBox::StandardButton showMessageBox(QWidget* parent, const QString& text,
                                           const QString& title,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon)
{
    QMessageBox box(icon, title.isEmpty() ? programTitle() : title, text, buttons, parent);
    return runBox(box, buttons);
}

QMessageBox::StandardButton showMessageBox(QWidget* parent, const QString& text,
                                           const QString& title,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon, const QString& checkBoxText,
                                           bool& checked)
{
    QMessageBox box(icon, title.isEmpty() ? programTitle() : title, text, buttons, parent);
    auto* check = new QCheckBox(checkBoxText, &box);
    check->setChecked(checked);
    box.setCheckBox(check);
    const QMessageBox::StandardButton answer = runBox(box, buttons);
    // Written back whichever button closed the box, so a caller that should ignore the state after
    // a cancel must look at the answer first.
    checked = check->isChecked();
    return answer;
}

} // namespace brantel
