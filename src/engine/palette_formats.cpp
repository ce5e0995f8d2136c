/*
 * Turns the bytes of a palette file into one or more readings of its colours, or into a message
 * that says why it cannot. readPaletteFormats reads the file under a size limit and hands the
 * bytes to decodePaletteFormats, which picks a decoder by signature first and by exact size after
 * that. A refusal comes back as data, and refusalText words it for the message. Nothing is kept
 * between calls.
 */
#include "palette_formats.h"

#include "messages.h"
#include "palette_binary_formats.h"
#include "palette_file.h"
#include "palette_text_formats.h"
#include "platform/whole_file.h"

#include <algorithm>

namespace brantel {

namespace {

// Far more than 256 colour lines with names and comments can take.
constexpr qint64 kLargestPaletteFile = 1 << 20;

QString expectedHeaderLine(const PaletteRefusal& refusal)
{
    if (refusal.format == PaletteFormat::GimpText)
        return QStringLiteral("GIMP Palette");
    // A format other than GIMP text is taken as JASC here, as refusalText words a RIFF header
    // problem itself before it would ask for a line.
    return refusal.line == 1 ? QStringLiteral("JASC-PAL") : QStringLiteral("0100");
}

} // namespace

// The order matters: signatures are tested before sizes, so a JASC text that happens to be 768
// bytes long still goes to its text decoder. Once a signature fits, that decoder's answer is
// final, and a refusal from it does not lead on to the later tests.
PaletteDecoding decodePaletteFormats(QByteArrayView bytes)
{
    if (looksLikeJasc(bytes))
        return decodeJascPalette(bytes);
    if (looksLikeGimp(bytes))
        return decodeGimpPalette(bytes);
    if (looksLikeRiff(bytes))
        return decodeRiffPalette(bytes);
    // Known by its size alone, 24 + 256 * 4 = 1,048 bytes. A file of that size that looks like
    // RIFF has already gone to the RIFF decoder.
    if (bytes.size() == kPaletteFileSize)
        return QList{decodeBrantelFile(bytes)};
    if (bytes.size() != kRgbTableSize && bytes.size() != kCountedRgbTableSize)
        return PaletteRefusal{};
    // A colour table has no signature, so any bytes of the right size would decode. Without this
    // test the letters of a text would become colours, "A" giving the value 65.
    if (looksLikeText(bytes))
        return PaletteRefusal{.problem = PaletteProblem::OtherText};
    if (bytes.size() == kRgbTableSize)
        return decodeColourTable(bytes);
    return decodeCountedColourTable(bytes);
}

bool readingsDiffer(const QList<PaletteReading>& readings)
{
    // Comparing with the first reading is enough, since readings that all equal it equal each
    // other. Format, count and names play no part. With an empty list the lambda never runs, so
    // first() is not called and the answer is false.
    return std::any_of(readings.begin(), readings.end(), [&](const PaletteReading& reading) {
        return reading.entries != readings.first().entries;
    });
}

QString paletteFormatName(PaletteFormat format)
{
    switch (format) {
    case PaletteFormat::BrantelFile:
        return messages::tr("Brantel palette file (blue first)");
    case PaletteFormat::MicrosoftRiff:
        return messages::tr("Microsoft RIFF palette (red first)");
    case PaletteFormat::JascText:
        return messages::tr("JASC-PAL text");
    case PaletteFormat::GimpText:
        return messages::tr("GIMP palette text");
    case PaletteFormat::ColourTable:
        return messages::tr("8-bit colour table of 768 bytes (Adobe or raw)");
    case PaletteFormat::SixBitTable:
        return messages::tr("6-bit VGA colour table of 768 bytes");
    case PaletteFormat::AdobeTableCount:
        return messages::tr("Adobe colour table of 772 bytes");
    }
    return {};
}

// Each text is a clause without a capital or full stop, because readPaletteFormats sets it after a
// colon in its own sentence. The problem decides which of line, declared and found are shown, so a
// decoder has to fill in those.
QString refusalText(const PaletteRefusal& r)
{
    const QString format = paletteFormatName(r.format);
    switch (r.problem) {
    case PaletteProblem::UnknownKind:
        return messages::tr("it is none of the kinds of palette Brantel reads: JASC-PAL or GIMP "
                            "palette text, a RIFF palette, a palette file of 1,048 bytes, or a "
                            "colour table of 768 or 772 bytes");
    case PaletteProblem::BadHeader:
        if (r.format == PaletteFormat::MicrosoftRiff)
            return messages::tr("it is a RIFF file, but not a RIFF palette with a data chunk of "
                                "version, count and colours");
        return messages::tr("read as %1, line %2 should be \"%3\"")
            .arg(format)
            .arg(r.line)
            .arg(expectedHeaderLine(r));
    case PaletteProblem::BadCount:
        return messages::tr("read as %1, line %2 should hold the number of colours")
            .arg(format)
            .arg(r.line);
    case PaletteProblem::NoColours:
        return messages::tr("read as %1, it holds no colours").arg(format);
    case PaletteProblem::TooManyColours:
        // A declared count above 0 means the file's own count is too large, as with 300. Left at
        // 0, it means the colour lines themselves ran past 256, and the line number is shown
        // instead.
        if (r.declared > 0)
            return messages::tr("read as %1, it declares %2 colours, and a palette holds at most "
                                "256")
                .arg(format)
                .arg(r.declared);
        return messages::tr("read as %1, it lists more than 256 colours (line %2)")
            .arg(format)
            .arg(r.line);
    case PaletteProblem::EndsEarly:
        // With found 200 and declared 256 this reads "it ends after 200 of the 256 colours it
        // declares".
        return messages::tr("read as %1, it ends after %2 of the %3 colours it declares")
            .arg(format)
            .arg(r.found)
            .arg(r.declared);
    case PaletteProblem::BadColour:
        return messages::tr("read as %1, line %2 should hold three whole numbers from 0 to 255 "
                            "(red, green, blue)")
            .arg(format)
            .arg(r.line);
    case PaletteProblem::ValueTooLarge:
        return messages::tr("read as %1, line %2 holds a value above 255").arg(format).arg(r.line);
    case PaletteProblem::OtherText:
        return messages::tr("it is text, but neither JASC-PAL nor GIMP palette text: its first "
                            "line should be \"JASC-PAL\" or \"GIMP Palette\"");
    case PaletteProblem::ExtraLines:
        return messages::tr("read as %1, line %2 follows all the colours it declares")
            .arg(format)
            .arg(r.line);
    }
    return {};
}

// A hidden file is read like any other: it is there, and was named on purpose.
std::variant<QList<PaletteReading>, QString> readPaletteFormats(const QString& path)
{
    const FileReadResult file = readWholeFile(path, kLargestPaletteFile);
    if (!file.ok)
        return messages::paletteUnreadable(path, file);
    PaletteDecoding decoded = decodePaletteFormats(file.bytes);
    // Both values go into one arg call, so a "%2" inside the path is not taken for the place of
    // the refusal text.
    if (const auto* refusal = std::get_if<PaletteRefusal>(&decoded))
        return messages::tr("The palette file %1 cannot be read: %2.")
            .arg(path, refusalText(*refusal));
    return std::get<QList<PaletteReading>>(std::move(decoded));
}

} // namespace brantel
