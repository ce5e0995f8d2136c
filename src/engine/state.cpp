/*
 * Both paths are built from TempFolder on each call, so they follow a change of it.
 */
#include "state.h"

namespace brantel {

QString tempBitmapPath(const State& s)
{
    return s.TempFolder + QStringLiteral("/temp.bmp");
}

QString tempPalettePath(const State& s)
{
    return s.TempFolder + QStringLiteral("/bmp.pal");
}

} // namespace brantel
