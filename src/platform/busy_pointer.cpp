#include "busy_pointer.h"

#include <QApplication>
#include <QCursor>

namespace brantel {

namespace {

int busyDepth = 0;
int normalScopes = 0;
bool cursorShown = false;

// One override cursor at most, so that Qt's own stack never drifts from our count.
void applyPointer()
{
    const bool wanted = busyDepth > 0 && normalScopes == 0;
    if (wanted == cursorShown)
        return;
    if (wanted)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    cursorShown = wanted;
}

} // namespace

void setBusyPointer(bool busy)
{
    if (busy)
        ++busyDepth;
    else if (busyDepth > 0)
        --busyDepth;
    applyPointer();
}

NormalPointerScope::NormalPointerScope()
{
    ++normalScopes;
    applyPointer();
}

NormalPointerScope::~NormalPointerScope()
{
    --normalScopes;
    applyPointer();
}

} // namespace brantel
