#pragma once
// Palettes of the other tools, recognised by their content rather than their file name:
// JASC-PAL and GIMP palette text, colour tables of 768 and 772 bytes (8-bit, or 6-bit
// VGA), the Microsoft RIFF palette (red first) and the program's own palette file (blue
// first). Where two readings fit the same bytes, both are returned and the caller
// decides; nothing is guessed.

#include "state.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace brantel {

enum class PaletteFormat {
    BrantelFile,     // 24-byte header, then 256 entries Blue, Green, Red, Flags
    MicrosoftRiff,   // "RIFF" ... "PAL " with a data chunk of up to 256 entries, red first
    JascText,        // "JASC-PAL", "0100", the count, then one "r g b" line a colour
    GimpText,        // "GIMP Palette", optional Name: and Columns:, "r g b [name]" lines
    ColourTable,     // 768 bytes: 256 triples red, green, blue (Adobe or raw)
    SixBitTable,     // the same with every value at most 63, scaled to 0..255
    AdobeTableCount, // 772 bytes: the table, then the count and the transparent index
};

// One way of reading the bytes; entries past `count` are black.
struct PaletteReading {
    PaletteFormat format = PaletteFormat::BrantelFile;
    Palette entries{};
    int count = 0;
    QByteArray header{};       // the program's own file: its 24 header bytes, for writing back
    QStringList colourNames{}; // GIMP text: the name of each colour, empty where it has none
};

enum class PaletteProblem {
    UnknownKind,    // fits none of the formats
    BadHeader,      // the format's first lines or chunks are not as they must be
    BadCount,       // the count is not a number
    NoColours,      // a count of 0, or text without a colour line
    TooManyColours, // more than 256 declared or listed
    EndsEarly,      // fewer colours than the count declares
    BadColour,      // a colour line that is not three whole numbers
    ValueTooLarge,  // a colour value above 255
    ExtraLines,     // text after the colours the count declares
    OtherText,      // text of the size of a colour table, but no palette text
};

struct PaletteRefusal {
    PaletteProblem problem = PaletteProblem::UnknownKind;
    PaletteFormat format = PaletteFormat::BrantelFile; // the format the bytes claimed
    int line = 0;                                      // text formats: where it went wrong
    qint64 declared = 0;                               // the count the file gives
    qint64 found = 0;                                  // the colours it holds
};

using PaletteDecoding = std::variant<QList<PaletteReading>, PaletteRefusal>;

// Every reading that fits the bytes, the likelier first; a refusal says what was expected.
PaletteDecoding decodePaletteFormats(QByteArrayView bytes);

// Whether the readings differ in their colours, so that the user has to choose.
bool readingsDiffer(const QList<PaletteReading>& readings);

QString paletteFormatName(PaletteFormat format);
QString refusalText(const PaletteRefusal& refusal);

// Reads the file and decodes it; when that fails, the message that says why.
std::variant<QList<PaletteReading>, QString> readPaletteFormats(const QString& path);

} // namespace brantel
