// The palette list decoder, and each palette it finds saved and read back as a palette.

#include "engine/palette_file.h"
#include "engine/palette_list.h"
#include "fuzz_check.h"

using namespace brantel;
using namespace brantel::fuzz;

namespace {

// An entry whose fourth byte is 255 is stored red first, any other blue first.
void checkEntries(QByteArrayView stored, const Palette& entries)
{
    for (qsizetype i = 0; i < 256; ++i) {
        const PaletteEntry& e = entries[size_t(i)];
        const auto byte = [&](qsizetype k) { return std::uint8_t(stored[i * 4 + k]); };
        FUZZ_CHECK(e.Flags == byte(3));
        FUZZ_CHECK(e.Green == byte(1));
        FUZZ_CHECK(e.Red == byte(e.Flags == 255 ? 0 : 2));
        FUZZ_CHECK(e.Blue == byte(e.Flags == 255 ? 2 : 0));
    }
}

void checkAccepted(QByteArrayView input, const QList<ListPalette>& palettes)
{
    FUZZ_CHECK(input.size() >= kPaletteListHeaderSize);
    FUZZ_CHECK(std::uint32_t(palettes.size()) == std::uint32_t(field32(input, 4)));
    FUZZ_CHECK(kPaletteListHeaderSize + palettes.size() * kListPaletteSize <= input.size());
    for (qsizetype i = 0; i < palettes.size(); ++i) {
        const qsizetype start = kPaletteListHeaderSize + i * kListPaletteSize;
        checkEntries(input.sliced(start, 1024), palettes[i].Entries);
        FUZZ_CHECK(palettes[i].Index == field32(input, start + 1024));
        // Saved as a palette file, it reads back as the same colours.
        const QByteArray saved =
            encodePaletteFile(paletteHeaderForWriting({}), palettes[i].Entries);
        const std::optional<PaletteFileContents> read = decodePaletteFile(saved);
        FUZZ_CHECK(read && read->entries == palettes[i].Entries);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const auto decoded = decodePaletteList(input);
    if (const auto* palettes = std::get_if<QList<ListPalette>>(&decoded))
        checkAccepted(input, *palettes);
    else // refused only when the palettes it declares do not fit in it
        FUZZ_CHECK(input.size() < kPaletteListHeaderSize ||
                   kPaletteListHeaderSize + std::uint32_t(field32(input, 4)) * kListPaletteSize >
                       input.size());
    return 0;
}
