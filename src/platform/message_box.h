#pragma once
// Message boxes of the program: its title when none is given, the first button as the
// default (No to All where it is offered, so that Enter replaces nothing), and the normal
// pointer while the box waits for an answer.

#include <QMessageBox>
#include <QString>

namespace brantel {

QString programTitle();

QMessageBox::StandardButton showMessageBox(QWidget* parent, const QString& text,
                                           const QString& title,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon);
// The same with a check box under the text, which starts as `checked` and leaves its state there.
QMessageBox::StandardButton showMessageBox(QWidget* parent, const QString& text,
                                           const QString& title,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon, const QString& checkBoxText,
                                           bool& checked);

} // namespace brantel
