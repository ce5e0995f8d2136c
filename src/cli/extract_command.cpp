/*
 * Checks the output folder, loads the palette if one is given, reads the list and makes the target
 * folder, in that order, before any palette is extracted. A failure in one of these steps ends the
 * run, while failed writes are collected and reported together at the end.
 */
#include "command_line.h"
#include "console.h"
#include "console_host.h"
#include "engine/messages.h"
#include "engine/palette_extraction.h"
#include "engine/palette_file.h"
#include "exit_code.h"

#include <QFileInfo>

namespace brantel::cli {

int runExtract(const ExtractOptions& o)
{
    Console console;
    if (!QFileInfo(o.outDir).isDir()) {
        console.problem(o.outDir, messages::destinationMissing());
        return kUsageError;
    }
    State s;
    ConsoleHost host(s, console, {});
    if (!o.palette.isEmpty()) {
        // LoadPalette takes no path of its own, so the state must hold it before the call.
        host.setSubject(o.palette);
        s.PalettePath = o.palette;
        if (!LoadPalette(s, host))
            return kSomeFilesFailed;
    }

    const auto list = readPaletteList(o.listFile);
    // Null means that the list could not be read and the variant holds the reason.
    const auto* palettes = std::get_if<QList<ListPalette>>(&list);
    if (!palettes || palettes->isEmpty()) {
        console.problem(o.listFile, palettes ? messages::listHoldsNoPalettes(o.listFile)
                                             : std::get<QString>(list));
        return kSomeFilesFailed;
    }
    const FileWriteResult folder = extractionFolder(o.outDir, o.listFile, o.addListName);
    if (!folder.ok) {
        console.problem(folder.path, messages::folderNotMade(folder));
        return kSomeFilesFailed;
    }
    host.setSubject(o.listFile);
    const PaletteExtraction done =
        extractPalettes(s, *palettes, folder.path, o.listFile, ExistingPaletteFiles::Replace);
    for (const FileWriteResult& failure : done.failures)
        messages::reportWriteFailure(host, failure);
    return done.failures.isEmpty() ? kEverythingDone : kSomeFilesFailed;
}

} // namespace brantel::cli
