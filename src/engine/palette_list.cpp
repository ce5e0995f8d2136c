/*
 * Reads palette list files and writes their palettes out as single palette files. readPaletteList
 * takes the header first, works out from its count how long the file must be, and reads the
 * palettes only when the file on disk is that long; decodePaletteList then checks the bytes again
 * and splits them up. For writing, extractionFolder settles the folder first, since
 * saveListPalette only composes a path inside the one it is given.
 */
#include "palette_list.h"

#include "input_guard.h"
#include "little_endian.h"
#include "messages.h"
#include "palette_file.h"
#include "platform/make_folder.h"

#include <QFileInfo>

#include <utility>

namespace brantel {

namespace {

constexpr std::uint8_t kRedFirstFlags = 255;

// Has to consume exactly kListPaletteSize bytes, 1,024 + 4 + 4, because decodePaletteList calls it
// back to back: without the last skip the second palette would start four bytes early.
ListPalette readListPalette(LittleEndianReader& in)
{
    ListPalette palette;
    readPaletteEntries(in, palette.Entries);
    // The order is marked entry by entry, so one palette can mix both. The bytes 10, 20, 30, 255
    // are first read as Blue 10, Green 20, Red 30, and the swap makes them Red 10, Green 20, Blue
    // 30. Flags stays 255.
    for (PaletteEntry& entry : palette.Entries) {
        if (entry.Flags == kRedFirstFlags)
            std::swap(entry.Red, entry.Blue);
    }
    palette.Index = in.read<std::int32_t>();
    in.skip(4);
    return palette;
}

QString problemText(PaletteListProblem problem, const QString& listFile)
{
    const QString text =
        problem == PaletteListProblem::TooShort
            ? messages::tr("The palette list file %1 is not valid: it is too short to hold a "
                           "palette list.")
            : messages::tr("The palette list file %1 is not valid: it ends before all the "
                           "palettes it declares.");
    return text.arg(listFile);
}

} // namespace

// A count of 3 gives 52 + 3 * 1,032 = 3,148 bytes. The whole header is required although only
// bytes 4 to 7 are used.
std::optional<qint64> declaredListSize(QByteArrayView header)
{
    if (header.size() < kPaletteListHeaderSize)
        return std::nullopt;
    LittleEndianReader in(header, 4);
    // 64-bit, so that a count near 2^32 cannot wrap into a small size.
    return kPaletteListHeaderSize + qint64(in.read<std::uint32_t>()) * kListPaletteSize;
}

std::variant<QList<ListPalette>, PaletteListProblem> decodePaletteList(QByteArrayView bytes)
{
    const std::optional<qint64> declared = declaredListSize(bytes);
    if (!declared)
        return PaletteListProblem::TooShort;
    // Has to come before the reserve below, so that the memory asked for is bounded by bytes that
    // are really there. Bytes after the last palette are ignored, and a count of 0 gives an empty
    // list, not a problem.
    if (*declared > bytes.size())
        return PaletteListProblem::CountPastEnd;
    LittleEndianReader in(bytes, 4);
    const std::uint32_t count = in.read<std::uint32_t>();
    in.skip(44);

    QList<ListPalette> palettes;
    palettes.reserve(qsizetype(count));
    for (std::uint32_t i = 0; i < count; ++i)
        palettes.append(readListPalette(in));
    return palettes;
}

// A hidden file is read like any other: it is there, and was named on purpose.
std::variant<QList<ListPalette>, QString> readPaletteList(const QString& listFile)
{
    const auto unreadable = [&listFile](const QString& reason) {
        return messages::tr("The palette list file %1 could not be read: %2.")
            .arg(listFile, reason);
    };
    const FileReadResult header = readFileStart(listFile, kPaletteListHeaderSize);
    if (header.notAFile)
        return messages::tr("The palette list file %1 does not exist.").arg(listFile);
    if (!header.ok)
        return unreadable(header.reason);
    const std::optional<qint64> declared = declaredListSize(header.bytes);
    if (!declared)
        return problemText(PaletteListProblem::TooShort, listFile);
    // A count of 4,000,000 declares about 4.1 GB; comparing with the size on disk refuses it
    // before that much is asked for.
    if (QFileInfo(listFile).size() < *declared)
        return problemText(PaletteListProblem::CountPastEnd, listFile);
    const FileReadResult file = readFileStart(listFile, *declared);
    if (!file.ok)
        return unreadable(file.reason);
    // The file may have shrunk since its size was taken, so the decoder's own check can still fail
    // here.
    auto decoded = decodePaletteList(file.bytes);
    if (const auto* problem = std::get_if<PaletteListProblem>(&decoded))
        return problemText(*problem, listFile);
    return std::get<QList<ListPalette>>(std::move(decoded));
}

QString listName(const QString& listFile)
{
    const QString fileName = listFile.mid(listFile.lastIndexOf(u'/') + 1);
    // Four characters go whatever they are: "maps/night.vpl" gives "night". The minimum keeps
    // chopped() within the length of a shorter name, which becomes empty.
    return fileName.chopped(std::min<qsizetype>(4, fileName.size())); // ".vpl"
}

FileWriteResult extractionFolder(const QString& folder, const QString& listFile, bool addListName)
{
    if (!addListName)
        return {true, folder, {}};
    const QString named = folder + u'/' + listName(listFile);
    // A file in the way is left alone: writing into it then fails with the reason.
    if (QFileInfo::exists(named))
        return {true, named, {}};
    return makeFolder(named);
}

FileWriteResult saveListPalette(const State& s, const ListPalette& palette, const QString& folder,
                                const QString& listFile)
{
    const QString target = folder + u'/' + paletteFileName(palette.Index);
    // Tested before anything is written, as a list file may itself bear the name of the target.
    // Palettes with the same index share one target.
    if (std::optional<FileWriteResult> refused = refusedAsInput(InputFiles({listFile}), target))
        return *refused;
    return writePaletteFile(target, s.PaletteHeader, palette.Entries);
}

} // namespace brantel
