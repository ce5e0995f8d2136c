#pragma once
// The one palette policy: which palette file colours a picture, and why. The desktop
// program, every command of the command-line tool and the import ask here, so that the
// same options choose the same palette everywhere.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

namespace brantel {

class PaletteCache;

// Where the palettes come from.
struct PaletteSource {
    QString file;   // every picture's palette without a folder; with one, the default palette
    QString folder; // empty: no look-up by palette index
    bool searchSubfolders = false;
    // What a picture of palette index 0 takes; empty: `file`. The desktop program names the
    // temporary palette here, which holds the colours of the last Windows bitmap it opened.
    QString indexZeroFile;
};

struct PaletteChoice {
    enum class Reason {
        Given,        // no palette folder: the file given
        Matched,      // the one file for the index
        OneOfSeveral, // one of several files for the index
        DefaultOverSeveral,
        NoMatch,              // the default palette, as no file matches the index
        IndexZero,            // index 0 marks a picture that brings its own colours
        IndexZeroKeptColours, // ... and the desktop program gives it the last ones brought
        OwnColours,           // a Windows bitmap
    };
    // Empty for a Windows bitmap's own colours when they are kept in no file.
    QString path;
    Reason reason = Reason::Given;
    std::int32_t index = 0;
    QString matchFolder{};  // Matched: below the palette folder ("night/"), empty for itself
    qsizetype position = 0; // OneOfSeveral: 1 for the first match
    qsizetype matchCount = 0;
};

// Several files match: the path taken among them (or the default palette), or nothing when
// the question was closed without an answer.
using ChooseAmong = std::function<std::optional<QString>(const QStringList& matches)>;

// The files for an index: the palette folder's first, then (when searching) those of its
// visible sub-folders by name, letter case ignored as the look-up ignores it, so that the
// order is the same on every file system. Each is named as it stands on disk; a file that
// two folders show (a linked folder) is offered once.
QStringList matchingPaletteFiles(const PaletteSource& source, std::int32_t index);

// The choice for a picture of this palette index; the problem when the question among
// several files was closed. A batch passes its cache, so that each index is looked up once.
std::variant<PaletteChoice, QString> choosePalette(const PaletteSource& source, std::int32_t index,
                                                   bool isWindowsBitmap,
                                                   const ChooseAmong& chooseAmong,
                                                   PaletteCache* cache = nullptr);

// The reason as a user reads it: "matched palette index 12 in night/".
QString paletteReasonText(const PaletteChoice& choice);

} // namespace brantel
