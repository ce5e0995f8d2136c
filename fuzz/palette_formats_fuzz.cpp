// Palettes of other tools, read by their content: whatever the bytes, a refusal that says
// why, or readings of 1 to 256 colours (the rest black) that every writer carries over.

#include "engine/palette_export.h"
#include "engine/palette_formats.h"
#include "fuzz_check.h"

#include <algorithm>

using namespace brantel;
using namespace brantel::fuzz;

namespace {

Palette withoutFlags(Palette entries)
{
    for (PaletteEntry& entry : entries)
        entry.Flags = 0;
    return entries;
}

// Written in the format of `key`, the colours read back in `format`, one of the readings.
bool survives(const PaletteReading& reading, const char* key, PaletteFormat format, bool keepsFlags)
{
    const QByteArray written = paletteExportFormat(QLatin1String(key))
                                   ->encode({reading.entries, reading.header,
                                             QStringLiteral("fuzz"), reading.colourNames});
    const PaletteDecoding decoded = decodePaletteFormats(written);
    const auto* readings = std::get_if<QList<PaletteReading>>(&decoded);
    const Palette expected = keepsFlags ? reading.entries : withoutFlags(reading.entries);
    return readings && std::any_of(readings->begin(), readings->end(), [&](const auto& back) {
               return back.format == format && back.entries == expected;
           });
}

void checkReading(const PaletteReading& reading)
{
    FUZZ_CHECK(reading.count >= 1 && reading.count <= 256);
    FUZZ_CHECK(std::all_of(reading.entries.begin() + reading.count, reading.entries.end(),
                           [](const PaletteEntry& entry) { return entry == PaletteEntry{}; }));
    FUZZ_CHECK(survives(reading, "pal", PaletteFormat::BrantelFile, true));
    FUZZ_CHECK(survives(reading, "riff", PaletteFormat::MicrosoftRiff, true));
    FUZZ_CHECK(survives(reading, "jasc", PaletteFormat::JascText, false));
    FUZZ_CHECK(survives(reading, "gpl", PaletteFormat::GimpText, false));
    FUZZ_CHECK(survives(reading, "act", PaletteFormat::ColourTable, false));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const PaletteDecoding decoded = decodePaletteFormats(input);
    if (const auto* refusal = std::get_if<PaletteRefusal>(&decoded)) {
        FUZZ_CHECK(!refusalText(*refusal).isEmpty());
        return 0;
    }
    const auto& readings = std::get<QList<PaletteReading>>(decoded);
    // Two readings only where they are the two known pairs.
    FUZZ_CHECK(readings.size() == 1 ||
               (readings.size() == 2 && ((readings[0].format == PaletteFormat::ColourTable &&
                                          readings[1].format == PaletteFormat::SixBitTable) ||
                                         (readings[0].format == PaletteFormat::BrantelFile &&
                                          readings[1].format == PaletteFormat::MicrosoftRiff))));
    for (const PaletteReading& reading : readings)
        checkReading(reading);
    return 0;
}
