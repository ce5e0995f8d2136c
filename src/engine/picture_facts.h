#pragma once
// The five facts the information window shows about the picture opened last, worded
// as it shows them.

#include "state.h"

#include <QString>

#include <cstdint>

namespace brantel {

struct PictureFacts {
    QString name;       // the file name without its folder
    QString size;       // bfSize as recorded: plain digits, no grouping, no unit
    QString dimensions; // " 640 x 480 pixels"
    QString format;     // "Vantor Bitmap" or "Windows Bitmap"
    QString index;      // the palette index, or "N/A" for a Windows bitmap
};

PictureFacts pictureFacts(const State& s);

// Each number keeps one leading place for its sign, a blank when it has none, so
// " 640 x 480 pixels" and " 640 x-480 pixels".
QString dimensionsText(std::int32_t width, std::int32_t height);
QString formatText(bool isWindowsBitmap);
QString paletteIndexText(bool isWindowsBitmap, std::int32_t paletteIndex);

} // namespace brantel
