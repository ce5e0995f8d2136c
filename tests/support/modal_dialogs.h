#pragma once
// Playing the user in a modal dialog: the step that opens it does not return until the
// dialog closes, so the answer is given from the event loop once the dialog is up.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace brantel::testing {

namespace modal_detail {

// The test function and data row running now.
inline QString runningTest()
{
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    return QString::fromLatin1(QTest::currentTestFunction()) +
           (row.isEmpty() ? QString() : u'(' + row + u')');
}

// The tests waiting for a dialog now; one still waiting when the program ends stops it.
inline QStringList& waitingTests()
{
    static QStringList waiting;
    static const bool checkedAtExit = [] {
        qAddPostRoutine([] {
            if (!waiting.isEmpty())
                qFatal("no dialog opened in %s", qPrintable(waiting.join(", ")));
        });
        return true;
    }();
    Q_UNUSED(checkedAtExit);
    return waiting;
}

} // namespace modal_detail

// Runs `answer` on the modal dialog that the next step opens, once it is up: the first
// one other than `above`, the dialog the step is taken in when that one stays modal
// while the next opens. A dialog that `answer` leaves open is closed and fails the test,
// so that a missing click cannot hang it; a test that ends before the dialog opened stops
// the run, so that the wait cannot answer a later test's dialog.
inline void whenModalShows(std::function<void(QDialog*)> answer, QWidget* above = nullptr)
{
    using namespace modal_detail;
    const QString test = runningTest();
    waitingTests().append(test);
    auto* timer = new QTimer; // looks at once, as the dialog's own loop starts, then every 10 ms
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer), above, test] {
        if (runningTest() != test)
            qFatal("no dialog opened in %s", qPrintable(test));
        const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == above) {
            timer->setInterval(10);
            return;
        }
        timer->stop();
        timer->deleteLater();
        waitingTests().removeOne(test);
        answer(dialog);
        if (dialog && dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
            QFAIL("the dialog was left open");
        }
    });
    timer->start();
}

// The child of this name, which the test cannot go on without.
template <typename T> T* childOf(const QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

inline void clickIn(QWidget* window, const QString& button)
{
    QTest::mouseClick(childOf<QAbstractButton>(window, button), Qt::LeftButton);
}

} // namespace brantel::testing
