#pragma once
// Playing the user in a modal dialog: the step that opens it does not return until the
// dialog closes, so the answer is given from the event loop once the dialog is up.

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace brantel::testing {

// Runs `answer` on the modal dialog that the next step opens, once it is up.
inline void whenModalShows(std::function<void(QWidget*)> answer, QWidget* above = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, above] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog != above) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

inline void clickIn(QWidget* dialog, const QString& button)
{
    auto* target = dialog->findChild<QAbstractButton*>(button);
    if (!target)
        qFatal("no button %s", qPrintable(button));
    QTest::mouseClick(target, Qt::LeftButton);
}

} // namespace brantel::testing
