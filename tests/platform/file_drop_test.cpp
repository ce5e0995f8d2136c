// A window's drop target: what it checks, and when.

#include "platform/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <QtTest>

using namespace brantel;

namespace {

// A drag that enters the widget, moves over it `moves` times and drops; what the widget
// answered to each event, in that order.
QList<bool> dragAcross(QWidget& widget, const QMimeData& data, int moves)
{
    const QPoint at(5, 5);
    QList<bool> answers;
    const auto send = [&](QDropEvent&& event) {
        event.ignore();
        QApplication::sendEvent(&widget, &event);
        answers.append(event.isAccepted());
    };
    send(QDragEnterEvent(at, Qt::CopyAction, &data, Qt::LeftButton, {}));
    for (int i = 0; i < moves; ++i)
        send(QDragMoveEvent(at, Qt::CopyAction, &data, Qt::LeftButton, {}));
    send(QDropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, {}));
    return answers;
}

} // namespace

class FileDropTest : public QObject {
    Q_OBJECT

private slots:
    // The check may list a folder of thousands of files: the pointer's moves reuse the
    // answer given as the drag entered; the drop itself is checked again, since the files
    // may have changed meanwhile.
    void theCheckRunsAsTheDragEntersAndOnTheDrop()
    {
        QWidget widget;
        QList<bool> verdicts{true, false}; // what the check answers, call by call
        int checks = 0;
        int taken = 0;
        FileDropTarget::install(
            widget, [&](const QList<QUrl>&) { return verdicts.value(checks++, false); },
            [&](const QList<QUrl>&) { ++taken; });
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/pictures/a.bmp"))});

        QCOMPARE(dragAcross(widget, data, 3), (QList<bool>{true, true, true, true, false}));
        QCOMPARE(checks, 2);
        QCOMPARE(taken, 0); // the files changed before the drop

        // Refused as it entered: the pointer shows it forbidden all the way.
        verdicts = {false};
        checks = 0;
        QCOMPARE(dragAcross(widget, data, 2), (QList<bool>{false, false, false, false}));
    }
};

QTEST_MAIN(FileDropTest)
#include "file_drop_test.moc"
