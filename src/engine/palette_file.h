#pragma once
// Palette files: a 24-byte header kept as it stands, then 256 entries of
// Blue, Green, Red, Flags. Further bytes are ignored.

#include "host.h"
#include "little_endian.h"
#include "platform/whole_file.h"
#include "state.h"

#include <optional>
#include <span>
#include <variant>

namespace brantel {

inline constexpr qsizetype kPaletteHeaderSize = 24;
inline constexpr qsizetype kPaletteFileSize = kPaletteHeaderSize + 256 * 4;

struct PaletteFileContents {
    QByteArray header;
    Palette entries{};
};

// Entries as every file of the program stores them: Blue, Green, Red, Flags.
void readPaletteEntries(LittleEndianReader& in, std::span<PaletteEntry> entries);
void writePaletteEntries(LittleEndianWriter& out, const Palette& entries);

// Nothing when the bytes are shorter than a palette file.
std::optional<PaletteFileContents> decodePaletteFile(QByteArrayView bytes);
QByteArray encodePaletteFile(const QByteArray& header, const Palette& entries);

// The header of a palette file read before, or a standard RIFF palette header for
// 256 entries when none was read, so every written file reads back the same.
QByteArray paletteHeaderForWriting(const QByteArray& headerRead);

// "12.pal", "-1.pal": the name of the palette file for a palette index, the name the
// automatic selection looks for and an extracted palette is written under.
QString paletteFileName(std::int32_t paletteIndex);
// Reads a palette file without touching the shared state; when that fails, the message
// that says why (missing, shorter than a palette file, unreadable). Never creates a file.
using PaletteRead = std::variant<PaletteFileContents, QString>;
PaletteRead readPaletteFile(const QString& path);
// Makes a palette read before the current one, or says what is wrong with it and
// changes nothing. Returns whether the palette was loaded.
bool applyPalette(State& s, Host& host, const PaletteRead& read);
// Writes a whole palette file, behind paletteHeaderForWriting(headerRead): 1,048 bytes,
// written whole or not at all.
[[nodiscard]] FileWriteResult writePaletteFile(const QString& path, const QByteArray& headerRead,
                                               const Palette& entries);
// The path with ".pal" added unless its last four characters are exactly ".pal".
QString withPaletteExtension(const QString& path);

// Reads the file named by PalettePath into PaletteHeader and PaletteTable; on any
// problem it says so and changes nothing. Returns whether the palette was loaded.
bool LoadPalette(State& s, Host& host);
// Writes PaletteHeader and PaletteTable to PalettePath; a failure is reported.
bool SavePalette(State& s, Host& host);

} // namespace brantel
