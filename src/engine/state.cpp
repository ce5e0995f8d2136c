#include "state.h"

namespace brantel {

namespace {

// Never the root folder's file of that name.
QString inTempFolder(const State& s, const QString& name)
{
    return s.TempFolder.isEmpty() ? QString() : s.TempFolder + u'/' + name;
}

} // namespace

QString paletteReasonOf(const State& s)
{
    return s.PaletteReasonFile == s.PalettePath ? s.PaletteReason : QString();
}

QString tempBitmapPath(const State& s)
{
    return inTempFolder(s, QStringLiteral("temp.bmp"));
}

QString tempPalettePath(const State& s)
{
    return inTempFolder(s, QStringLiteral("bmp.pal"));
}

} // namespace brantel
