#pragma once
// Message boxes of the program: its title when none is given, the first button as the
// default, and the normal pointer while the box waits for an answer.

#include <QMessageBox>
#include <QString>

namespace brantel {

QString programTitle();

QMessageBox::StandardButton showMessageBox(QWidget* parent, const QString& text,
                                           const QString& title,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon);

} // namespace brantel
