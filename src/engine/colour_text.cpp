/*
 * Converts colours to and from hexadecimal text, singly or as lists built on the single
 * conversions. Flags are not written, so they come back as 0.
 */
#include "colour_text.h"

namespace brantel {

QString hexColourText(const PaletteEntry& colour)
{
    // Red 1, Green 2, Blue 255 pack to 0x0102FF; number() gives "102ff", and the padding restores
    // the leading zero.
    const std::uint32_t rgb = (std::uint32_t(colour.Red) << 16) |
                              (std::uint32_t(colour.Green) << 8) | std::uint32_t(colour.Blue);
    return u'#' + QString::number(rgb, 16).rightJustified(6, u'0').toUpper();
}

std::optional<PaletteEntry> readHexColour(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.size() != 7 || trimmed.front() != u'#')
        return std::nullopt;
    const QStringView digits = trimmed.sliced(1);
    // toUInt would also take a "0x" prefix, so each character is checked first; its success flag
    // is then not needed.
    for (const QChar digit : digits) {
        if (!QStringView(u"0123456789abcdefABCDEF").contains(digit))
            return std::nullopt;
    }
    const std::uint32_t rgb = digits.toUInt(nullptr, 16);
    return PaletteEntry{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 0};
}

QString coloursText(const QList<PaletteEntry>& colours)
{
    QString text;
    for (const PaletteEntry& colour : colours)
        text += hexColourText(colour) + u'\n';
    return text;
}

QList<PaletteEntry> readColoursText(QStringView text)
{
    QList<PaletteEntry> colours;
    for (const QStringView line : text.split(u'\n')) {
        // The newline that coloursText puts after the last colour leaves an empty final piece.
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<PaletteEntry> colour = readHexColour(line);
        if (!colour)
            return {};
        colours.append(*colour);
    }
    return colours;
}

} // namespace brantel
