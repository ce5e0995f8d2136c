/*
 * Puts together the preview's status texts and picks the colour a marked index blinks in. The
 * functions hold no state: the window passes in the pixel, the index and its palette entry. The
 * texts are looked up under the window's own translation context, so they are translated along
 * with the window's.
 */
#include "pixel_inspector.h"

#include <QCoreApplication>

#include <cstdlib>

namespace brantel {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("frmPreviewToolbar", text);
}

} // namespace

QString pixelText(QPoint pixel, std::uint8_t index, const PaletteEntry& colour)
{
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(colour.Red, 2, 16, QChar(u'0'))
                            .arg(colour.Green, 2, 16, QChar(u'0'))
                            .arg(colour.Blue, 2, 16, QChar(u'0'))
                            .toUpper();
    return tr("x %1, y %2: index %3, R %4 G %5 B %6, %7")
        .arg(pixel.x())
        .arg(pixel.y())
        .arg(index)
        .arg(colour.Red)
        .arg(colour.Green)
        .arg(colour.Blue)
        .arg(hex);
}

QString markText(std::uint8_t index, std::int64_t pixels)
{
    const QString counted =
        pixels == 1 ? tr("1 pixel") : tr("%1 pixels").arg(QString::number(pixels));
    return tr("Index %1 marked: %2").arg(index).arg(counted);
}

// The opposite colour, except for a grey, whose opposite is another grey.
QColor markColour(const PaletteEntry& entry)
{
    // Mid grey 128, 128, 128 has distance 0 and would invert to 127, 127, 127, hardly visible;
    // qGray gives 128, so black is used.
    const int distanceFromGrey =
        std::abs(entry.Red - 128) + std::abs(entry.Green - 128) + std::abs(entry.Blue - 128);
    if (distanceFromGrey < 96)
        return qGray(entry.Red, entry.Green, entry.Blue) > 127 ? Qt::black : Qt::white;
    return QColor(255 - entry.Red, 255 - entry.Green, 255 - entry.Blue);
}

} // namespace brantel
