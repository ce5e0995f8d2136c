#pragma once
// Times a run of the conversion dialog. A run of several pictures ends with the list of
// results, which waits for the user: the time is taken once the list is on the screen, and
// the list is closed then. A run that brings no list up stops the bench.

#include "conversion/frmConvertResults.h"
#include "run_statistics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace brantel {

// Milliseconds from `clickYes` starting the run to its list of results shown.
inline double millisecondsToResultList(const std::function<void()>& clickYes)
{
    QElapsedTimer clock;
    double shownMs = 0;
    // The run lets timers in when it repaints, and the list's own event loop does.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* list = qobject_cast<frmConvertResults*>(QApplication::activeModalWidget());
        if (!list || !list->isVisible())
            return;
        shownMs = millisecondsSince(clock);
        list->accept();
    });
    watch.start(1);
    clock.start();
    clickYes();
    if (shownMs == 0)
        qFatal("no list of results came up");
    return shownMs;
}

} // namespace brantel
