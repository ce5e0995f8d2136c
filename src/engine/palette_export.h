#pragma once
// The formats a palette can be written in, for the command-line tool and the editor.

#include "state.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace brantel {

// What a written palette holds besides its 256 entries.
struct PaletteExport {
    const Palette& entries;
    // The program's own file goes behind the header of the palette read last (the standard
    // header when none was); every other format ignores it.
    QByteArray headerRead;
    QString name;            // the palette's name, where the format has one: the file's base name
    QStringList colourNames; // by entry, where the source named its colours; may be empty
};

struct PaletteExportFormat {
    QString key;       // the command line's name: "pal", "jasc", "gpl", "act", "riff"
    QString name;      // what the user is shown
    QString extension; // with its dot
    QByteArray (*encode)(const PaletteExport& palette);
};

const QList<PaletteExportFormat>& paletteExportFormats();
// Null when no format has that key.
const PaletteExportFormat* paletteExportFormat(const QString& key);

// The format the extension of a typed file name stands for, when it is not one that
// `chosen` is written with: .pal this program's file, .gpl, .act, and .txt for JASC-PAL
// text, in any letter case. Null when the name has no extension, one that fits `chosen`,
// or one no format uses.
const PaletteExportFormat* formatNamedOtherwise(const QString& fileName,
                                                const PaletteExportFormat& chosen);

} // namespace brantel
