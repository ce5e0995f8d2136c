#pragma once
// Plays the user of the modal dialog that the next step of a test opens.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace brantel::testing {

// Runs `act` on the dialog once it is up; a dialog that `act` leaves open is closed and
// fails the test, so that a missing click cannot hang it.
inline void answerNextDialog(const std::function<void(QDialog&)>& act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no dialog opened");
        act(*dialog);
        if (dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
            QFAIL("the dialog was left open");
        }
    });
}

template <typename T> T* childOf(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no %s", name);
    return found;
}

inline void clickChild(QWidget& window, const char* button)
{
    QTest::mouseClick(childOf<QWidget>(window, button), Qt::LeftButton);
}

} // namespace brantel::testing
