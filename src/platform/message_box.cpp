/*
 * Builds a box on the stack, runs it until it is answered and returns the standard button chosen.
 */
#include "message_box.h"

#include "busy_pointer.h"

#include <QAbstractButton>

namespace brantel {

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
    box.setTextFormat(Qt::PlainText); // file names are text, never markup
    // Yes is tried before Ok; with neither among the buttons, the default is left to Qt.
    for (QMessageBox::StandardButton first : {QMessageBox::Yes, QMessageBox::Ok}) {
        if (buttons.testFlag(first)) {
            box.setDefaultButton(first);
            break;
        }
    }
    // This has to be a named object: a temporary would end before exec and bring a hourglass back
    // over the waiting box.
    NormalPointerScope normalPointer;
    box.exec();
    // Closed by its title bar: the answer Escape would have given.
    QAbstractButton* clicked = box.clickedButton();
    return box.standardButton(clicked ? clicked : box.escapeButton());
}

} // namespace brantel
