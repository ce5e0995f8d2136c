// The palette file decoder, and loading a palette into the shared state: a file that is
// refused changes nothing, an accepted one is the palette used from then on.

#include "engine/palette_file.h"
#include "fuzz_check.h"
#include "support/picture_bytes.h"
#include "support/recording_host.h"

#include <QTemporaryDir>

using namespace brantel;
using namespace brantel::fuzz;
using namespace brantel::testing;

namespace {

void checkDecoded(QByteArrayView input, const PaletteFileContents& contents)
{
    FUZZ_CHECK(input.size() >= kPaletteFileSize);
    FUZZ_CHECK(contents.header == input.first(kPaletteHeaderSize));
    // Written again, the file is the one read without what follows its entries.
    FUZZ_CHECK(encodePaletteFile(contents.header, contents.entries) ==
               input.first(kPaletteFileSize));
    FUZZ_CHECK(paletteHeaderForWriting(contents.header) == contents.header);
}

void checkLoaded(QByteArrayView input, const std::optional<PaletteFileContents>& decoded)
{
    static QTemporaryDir dir;
    State s;
    s.PalettePath = dir.path() + QStringLiteral("/input.pal");
    s.PaletteTable = gradientPalette(7);
    s.PaletteHeader = QByteArray(24, 'h');
    const State before = s;
    writeFile(s.PalettePath, input.toByteArray());
    RecordingHost host;
    if (LoadPalette(s, host)) {
        FUZZ_CHECK(decoded.has_value());
        FUZZ_CHECK(s.PaletteHeader == decoded->header);
        FUZZ_CHECK(s.PaletteTable == decoded->entries);
    } else {
        FUZZ_CHECK(!decoded.has_value());
        FUZZ_CHECK(s == before);
        FUZZ_CHECK(host.messages.size() == 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const std::optional<PaletteFileContents> decoded = decodePaletteFile(input);
    if (decoded)
        checkDecoded(input, *decoded);
    checkLoaded(input, decoded);
    return 0;
}
