/*
 * Words the shared state's picture record for display: pictureFacts reads the state and hands
 * plain values to the text helpers, which hold no state.
 */
#include "picture_facts.h"

#include <QCoreApplication>

namespace brantel {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PictureFacts", text);
}

QString withSignPlace(std::int32_t value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

} // namespace

QString dimensionsText(std::int32_t width, std::int32_t height)
{
    // " x" ends without a blank because the height brings its own blank or minus sign.
    return withSignPlace(width) + QStringLiteral(" x") + withSignPlace(height) +
           QStringLiteral(" pixels");
}

QString formatText(bool isWindowsBitmap)
{
    return isWindowsBitmap ? tr("Windows Bitmap") : tr("Vantor Bitmap");
}

QString paletteIndexText(bool isWindowsBitmap, std::int32_t paletteIndex)
{
    return isWindowsBitmap ? tr("N/A") : QString::number(paletteIndex);
}

PictureFacts pictureFacts(const State& s)
{
    const PictureRecord& picture = s.BitmapHeader;
    // Filled by position, so the order must follow the members of PictureFacts; all are QString,
    // so a swap would still compile.
    return {
        s.PictureFile,
        QString::number(picture.bfSize),
        dimensionsText(picture.biWidth, picture.biHeight),
        formatText(s.IsWindowsBitmap),
        paletteIndexText(s.IsWindowsBitmap, picture.PaletteIndex),
    };
}

} // namespace brantel
