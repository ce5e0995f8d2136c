/*
 * Converts palettes between bytes and entries for RIFF files and for plain tables of red, green,
 * blue triples. Decoders that can fail return a refusal with the declared and found counts, or
 * else a list of readings; where the bytes fit two meanings, both are listed and the choice is
 * left to the caller. The table decoders do not check the length, so the caller must do so first.
 */
#include "palette_binary_formats.h"

#include "little_endian.h"
#include "palette_file.h"

#include <QtEndian>

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

namespace brantel {

namespace {

constexpr QByteArrayView kRiffMagic("RIFF");
constexpr QByteArrayView kPaletteForm("PAL ");
constexpr QByteArrayView kDataChunk("data");
// The magic, a four-byte size and the form type come before the first chunk; the size field is not
// consulted.
constexpr qsizetype kFirstChunk = 12;
constexpr int kMostColours = 256;
constexpr std::uint8_t kLargestSixBitValue = 63;

PaletteRefusal refusal(PaletteFormat format, PaletteProblem problem, qint64 declared = 0,
                       qint64 found = 0)
{
    return {.problem = problem, .format = format, .declared = declared, .found = found};
}

// Where the data chunk's header starts, walking the chunks after the form; -1 if none.
qsizetype dataChunkOffset(QByteArrayView bytes, std::uint32_t& chunkSize)
{
    // 64-bit arithmetic keeps a chunk size near 4 GiB from wrapping the offset. Each pass advances
    // by at least 8, so the walk ends.
    qint64 offset = kFirstChunk;
    while (offset + 8 <= bytes.size()) {
        LittleEndianReader in(bytes, offset + 4);
        chunkSize = in.read<std::uint32_t>();
        if (bytes.sliced(offset, 4) == kDataChunk)
            return offset;
        // A chunk of 5 bytes takes 8 + 5 + 1 = 14.
        offset += 8 + qint64(chunkSize) + (chunkSize & 1); // chunks are padded to even sizes
    }
    return -1;
}

// Triples from the start, each value scaled by `scale` (std::identity for 8-bit tables).
template <typename Scale> Palette readTriples(QByteArrayView bytes, int count, Scale scale)
{
    // Entries from count onwards stay zero.
    Palette entries{};
    for (int i = 0; i < count; ++i) {
        const auto value = [&](int k) { return scale(std::uint8_t(bytes[3 * i + k])); };
        entries[i] = {value(0), value(1), value(2), 0};
    }
    return entries;
}

// 0..63 to 0..255, to the nearest (value x 255 / 63 never ends in a half).
std::uint8_t fromSixBits(std::uint8_t value)
{
    // Adding 31 before dividing rounds to the nearest: 32 gives 8191 / 63 = 130, where plain
    // division of 8160 would give 129. 63 gives 255.
    return std::uint8_t((value * 255 + 31) / 63);
}

} // namespace

bool looksLikeRiff(QByteArrayView bytes)
{
    return bytes.startsWith(kRiffMagic);
}

PaletteDecoding decodeRiffPalette(QByteArrayView bytes)
{
    constexpr PaletteFormat format = PaletteFormat::MicrosoftRiff;
    if (bytes.size() < kFirstChunk || bytes.sliced(8, 4) != kPaletteForm)
        return refusal(format, PaletteProblem::BadHeader);
    std::uint32_t chunkSize = 0;
    const qsizetype chunk = dataChunkOffset(bytes, chunkSize);
    if (chunk < 0)
        return refusal(format, PaletteProblem::BadHeader);
    // The chunk's declared end is cut to the file's, so a size that is too large cannot lead reads
    // past the bytes.
    const qint64 chunkEnd = std::min<qint64>(bytes.size(), chunk + 8 + qint64(chunkSize));
    // The 8-byte chunk header, the version and the count must all fit before they are read.
    if (chunk + 12 > chunkEnd)
        return refusal(format, PaletteProblem::BadHeader);

    LittleEndianReader in(bytes, chunk + 8);
    in.skip(2); // palette version
    const std::uint16_t count = in.read<std::uint16_t>();
    if (count == 0)
        return refusal(format, PaletteProblem::NoColours);
    if (count > kMostColours)
        return refusal(format, PaletteProblem::TooManyColours, count);
    // With the chunk at 12 and the file cut at 1000 bytes, (1000 - 24) / 4 = 244 entries are held,
    // so a count of 256 is refused.
    const qint64 held = (chunkEnd - (chunk + 12)) / 4;
    if (count > held)
        return refusal(format, PaletteProblem::EndsEarly, count, held);

    PaletteReading redFirst{.format = format, .count = count};
    const std::span<PaletteEntry> entries = std::span(redFirst.entries).first(count);
    readPaletteEntries(in, entries);
    for (PaletteEntry& entry : entries)
        std::swap(entry.Red, entry.Blue); // read as blue first, stored red first
    // In this layout the two colour orders cannot be told apart, so both readings are returned,
    // the blue-first one leading. The checks above ensure at least 24 + 1024 = 1048 bytes here.
    if (chunk == kFirstChunk && count == kMostColours)
        return QList<PaletteReading>{decodeBrantelFile(bytes), redFirst};
    return QList<PaletteReading>{redFirst};
}

// The bytes must be ones that decodePaletteFile accepts; the result is used without a refusal
// path.
PaletteReading decodeBrantelFile(QByteArrayView bytes)
{
    const std::optional<PaletteFileContents> contents = decodePaletteFile(bytes);
    Q_ASSERT(contents);
    return {.format = PaletteFormat::BrantelFile,
            .entries = contents->entries,
            .count = kMostColours,
            .header = contents->header};
}

// Needs at least kRgbTableSize bytes. If no value exceeds 63, the table may be six-bit or just
// dark, so a scaled reading follows the plain one.
QList<PaletteReading> decodeColourTable(QByteArrayView bytes)
{
    QList<PaletteReading> readings{{.format = PaletteFormat::ColourTable,
                                    .entries = readTriples(bytes, kMostColours, std::identity{}),
                                    .count = kMostColours}};
    const QByteArrayView table = bytes.first(kRgbTableSize);
    if (std::all_of(table.begin(), table.end(),
                    [](char c) { return std::uint8_t(c) <= kLargestSixBitValue; }))
        readings.append({.format = PaletteFormat::SixBitTable,
                         .entries = readTriples(bytes, kMostColours, fromSixBits),
                         .count = kMostColours});
    return readings;
}

PaletteDecoding decodeCountedColourTable(QByteArrayView bytes)
{
    constexpr PaletteFormat format = PaletteFormat::AdobeTableCount;
    // The count follows the triples, high byte first: 01 00 is 256. The caller must supply these
    // two bytes as well.
    const std::uint16_t count = qFromBigEndian<std::uint16_t>(bytes.data() + kRgbTableSize);
    if (count == 0)
        return refusal(format, PaletteProblem::NoColours);
    if (count > kMostColours)
        return refusal(format, PaletteProblem::TooManyColours, count, kMostColours);
    return QList<PaletteReading>{
        {.format = format, .entries = readTriples(bytes, count, std::identity{}), .count = count}};
}

// Only the three colours are stored, with no count after them, so unused entries are written like
// the rest.
QByteArray encodeAdobeColourTable(const Palette& entries)
{
    QByteArray out;
    out.reserve(kRgbTableSize);
    for (const PaletteEntry& entry : entries) {
        out += char(entry.Red);
        out += char(entry.Green);
        out += char(entry.Blue);
    }
    return out;
}

QByteArray encodeRiffPalette(const Palette& entries)
{
    // Swapped in a copy, the reverse of the exchange made when decoding, so the caller's entries
    // keep their order.
    Palette redFirst = entries;
    for (PaletteEntry& entry : redFirst)
        std::swap(entry.Red, entry.Blue); // the blue-first writer then stores red first
    return encodePaletteFile(paletteHeaderForWriting({}), redFirst);
}

} // namespace brantel
