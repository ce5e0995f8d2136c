#pragma once
// A palette as the colour table of an indexed image. QtGui only.

#include "state.h"

#include <QList>
#include <QRgb>

namespace brantel {

// Flags play no part in a picture's colours.
QList<QRgb> colourTable(const Palette& palette);

} // namespace brantel
