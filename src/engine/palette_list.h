#pragma once
// The game's palette list files (".vpl"): several 256-colour palettes, each tagged with
// the palette index it is looked up by.
//
//   offset  size      content
//   0       4         not interpreted
//   4       4         palette count C, unsigned
//   8       44        not interpreted
//   52      1,032 x C the palettes, one after the other:
//                       0      1,024  256 entries p0 p1 p2 p3 (see decodePaletteList)
//                       1,024  4      palette index, signed
//                       1,028  4      not interpreted

#include "platform/whole_file.h"
#include "state.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace brantel {

struct ListPalette {
    Palette Entries{};
    std::int32_t Index = 0;
};

enum class PaletteListProblem {
    TooShort,     // shorter than the 52 bytes before the first palette
    CountPastEnd, // the file ends before the palettes its count declares
};

inline constexpr qsizetype kPaletteListHeaderSize = 52;
inline constexpr qsizetype kListPaletteSize = 256 * 4 + 4 + 4;

// The size the header's count declares, up to the end of the last palette; nothing when
// the header is cut short.
std::optional<qint64> declaredListSize(QByteArrayView header);

// The palettes in file order. An entry whose fourth byte is 255 is stored red first,
// every other entry blue first, as in a palette file.
std::variant<QList<ListPalette>, PaletteListProblem> decodePaletteList(QByteArrayView bytes);

// Reads and decodes the list file; when that fails, the message that says why. Only the
// palettes the count declares are read, and only once the file is known to hold them.
std::variant<QList<ListPalette>, QString> readPaletteList(const QString& listFile);

// The list file's name without its extension: the sub-folder its palettes can go into.
QString listName(const QString& listFile);

// Where the palettes of `listFile` go: `folder` itself, or with `addListName` its
// sub-folder named after the list, made when nothing of that name exists there. The
// result's path is that folder; a folder that cannot be made is a failure with the reason.
FileWriteResult extractionFolder(const QString& folder, const QString& listFile, bool addListName);

// Writes the palette as "<index>.pal" in `folder`, behind the header of the palette
// file read last (the standard header when none was read); never onto `listFile`, which it
// comes from.
[[nodiscard]] FileWriteResult saveListPalette(const State& s, const ListPalette& palette,
                                              const QString& folder, const QString& listFile);

} // namespace brantel
