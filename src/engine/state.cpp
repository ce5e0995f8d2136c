#include "state.h"

namespace brantel {

State& state()
{
    static State instance;
    return instance;
}

void resetState()
{
    state() = State{};
}

QString tempBitmapPath(const State& s)
{
    return s.TempFolder + QStringLiteral("/temp.bmp");
}

QString tempPalettePath(const State& s)
{
    return s.TempFolder + QStringLiteral("/bmp.pal");
}

} // namespace brantel
