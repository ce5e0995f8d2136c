/*
 * Converts between the program's palette file, a header and 256 entries stored blue first, and the
 * palette held in State. The header is kept as it was read and put back on saving, so
 * PaletteHeader and PaletteTable are set together. Reading yields either contents or a message for
 * the user, and applyPalette is where the two part.
 */
#include "palette_file.h"

#include "little_endian.h"
#include "messages.h"
#include "platform/whole_file.h"

namespace brantel {

void readPaletteEntries(LittleEndianReader& in, std::span<PaletteEntry> entries)
{
    for (PaletteEntry& entry : entries) {
        entry.Blue = in.read<std::uint8_t>();
        entry.Green = in.read<std::uint8_t>();
        entry.Red = in.read<std::uint8_t>();
        entry.Flags = in.read<std::uint8_t>();
    }
}

void writePaletteEntries(LittleEndianWriter& out, const Palette& entries)
{
    for (const PaletteEntry& entry : entries) {
        out.write(entry.Blue);
        out.write(entry.Green);
        out.write(entry.Red);
        out.write(entry.Flags);
    }
}

std::optional<PaletteFileContents> decodePaletteFile(QByteArrayView bytes)
{
    // Longer input is accepted and the bytes past the entries are ignored.
    if (bytes.size() < kPaletteFileSize)
        return std::nullopt;
    PaletteFileContents contents;
    contents.header = bytes.first(kPaletteHeaderSize).toByteArray();
    LittleEndianReader in(bytes, kPaletteHeaderSize);
    readPaletteEntries(in, contents.entries);
    return contents;
}

QByteArray encodePaletteFile(const QByteArray& header, const Palette& entries)
{
    // The buffer starts uninitialized, so the header and the 1,024 bytes of entries must fill it
    // exactly.
    QByteArray bytes(header.size() + 256 * 4, Qt::Uninitialized);
    LittleEndianWriter out(bytes.data());
    out.writeBytes(header);
    writePaletteEntries(out, entries);
    return bytes;
}

QByteArray paletteHeaderForWriting(const QByteArray& headerRead)
{
    // The header goes back byte for byte, whatever it holds; the standard one is only for an empty
    // header.
    if (!headerRead.isEmpty())
        return headerRead;
    QByteArray header(kPaletteHeaderSize, Qt::Uninitialized);
    LittleEndianWriter out(header.data());
    out.writeBytes("RIFF");
    // The size leaves out the id and the size field itself: 1,048 - 8 = 1,040.
    out.write<std::uint32_t>(kPaletteFileSize - 8); // RIFF chunk size
    out.writeBytes("PAL data");
    // 1,024 bytes of entries and two 16-bit fields make 1,028.
    out.write<std::uint32_t>(256 * 4 + 4); // data chunk: version, count, entries
    out.write<std::uint16_t>(0x0300);      // palette version
    out.write<std::uint16_t>(256);         // number of entries
    return header;
}

// A hidden file is read like any other: it is there, and was named on purpose.
PaletteRead readPaletteFile(const QString& path)
{
    // No more than a palette's length is asked for, however long the file is.
    const FileReadResult file = readFileStart(path, kPaletteFileSize);
    if (!file.ok)
        return messages::paletteUnreadable(path, file);
    std::optional<PaletteFileContents> contents = decodePaletteFile(file.bytes);
    if (!contents)
        return messages::paletteTooShort(path);
    return *std::move(contents);
}

FileWriteResult writePaletteFile(const QString& path, const QByteArray& headerRead,
                                 const Palette& entries)
{
    return writeWholeFile(path, encodePaletteFile(paletteHeaderForWriting(headerRead), entries));
}

QString withPaletteExtension(const QString& path)
{
    const QString extension = QStringLiteral(".pal");
    // The case must match: "sky.PAL" becomes "sky.PAL.pal".
    return path.endsWith(extension, Qt::CaseSensitive) ? path : path + extension;
}

bool applyPalette(State& s, Host& host, const PaletteRead& read)
{
    // On a problem State is left untouched, so the palette in use survives a failed load.
    if (const auto* problem = std::get_if<QString>(&read)) {
        host.messageBox(*problem, {}, MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    const auto& contents = std::get<PaletteFileContents>(read);
    s.PaletteHeader = contents.header;
    s.PaletteTable = contents.entries;
    // Comes after both fields are set, so that the window is updated from the new palette.
    if (s.ShowPal)
        host.updatePaletteWindow();
    return true;
}

bool LoadPalette(State& s, Host& host)
{
    return applyPalette(s, host, readPaletteFile(s.PalettePath));
}

bool SavePalette(State& s, Host& host)
{
    // If no palette was read, PaletteHeader is empty and the file gets the standard header.
    const FileWriteResult written =
        writePaletteFile(s.PalettePath, s.PaletteHeader, s.PaletteTable);
    if (!written.ok)
        messages::reportWriteFailure(host, written);
    return written.ok;
}

QString paletteFileName(std::int32_t paletteIndex)
{
    return QString::number(paletteIndex) + QStringLiteral(".pal");
}

} // namespace brantel
