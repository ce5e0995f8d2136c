#pragma once
// The tool's commands, each run with the options parsed from the command line for it.

#include "console_host.h"
#include "engine/palette_policy.h"

#include <QString>
#include <QStringList>

namespace brantel::cli {

struct ConvertOptions {
    QString outDir;
    // --palette (without it, the desktop program's default palette), --palette-dir and
    // --search-subfolders, as import and info have them too.
    PaletteSource palettes;
    OnSeveral onSeveral = OnSeveral::NotGiven;
    bool allowWindowsBitmaps = false;
    bool quiet = false;
    bool recursive = false; // the files are folders whose pictures are converted at any depth
    int jobs = 1;           // how many pictures are converted at the same time
    bool png = false;       // 8-bit palette PNGs named NAME.png instead of bitmaps
    QStringList files;
};

// Opens every file and writes it into the output folder as the conversion dialog does.
int runConvert(const ConvertOptions& options);

struct ImportOptions {
    QString originalsDir;
    QString outDir;
    PaletteSource palettes;
    OnSeveral onSeveral = OnSeveral::NotGiven;
    int jobs = 1; // how many pictures are put back at the same time
    QStringList files;
};

// Rebuilds a game picture from every edited file; one line on stderr for each refused.
int runImport(const ImportOptions& options);

struct InfoOptions {
    bool json = false;
    // With a palette option, each picture is told with the palette convert would colour it with.
    bool tellsPalette = false;
    PaletteSource palettes;
    OnSeveral onSeveral = OnSeveral::NotGiven;
    QStringList files;
};

// Prints the information window's facts about every file, as text or JSON, on stdout.
int runInfo(const InfoOptions& options);

struct ExtractOptions {
    QString listFile;
    QString outDir;
    bool addListName = false;
    QString palette;
};

// Writes every palette of the list as the extraction window's Save does.
int runExtract(const ExtractOptions& options);

// Parses and runs the command named by the first argument; returns the exit code.
int runCommandLine(const QStringList& arguments);

// Stops the command being parsed with the usage error `problem` unless the command line `fits`.
void requireUsage(bool fits, const QString& problem);

} // namespace brantel::cli
