#include "extract_command.h"

#include "console.h"
#include "console_host.h"
#include "engine/messages.h"
#include "engine/palette_file.h"
#include "engine/palette_list.h"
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
        host.setSubject(o.palette);
        s.PalettePath = o.palette;
        if (!LoadPalette(s, host))
            return kSomeFilesFailed;
    }

    auto list = readPaletteList(o.listFile);
    if (const auto* problem = std::get_if<QString>(&list)) {
        console.problem(o.listFile, *problem);
        return kSomeFilesFailed;
    }
    if (std::get<QList<ListPalette>>(list).isEmpty()) {
        console.problem(o.listFile, brantel::messages::listHoldsNoPalettes(o.listFile));
        return kSomeFilesFailed;
    }
    const FileWriteResult folder = extractionFolder(o.outDir, o.listFile, o.addListName);
    if (!folder.ok) {
        console.problem(folder.path, brantel::messages::folderNotMade(folder));
        return kSomeFilesFailed;
    }
    host.setSubject(o.listFile);
    qsizetype failed = 0;
    for (const ListPalette& palette : std::get<QList<ListPalette>>(list)) {
        const FileWriteResult written = saveListPalette(s, palette, folder.path, o.listFile);
        if (!written.ok) {
            brantel::messages::reportWriteFailure(host, written);
            ++failed;
        }
    }
    return failed == 0 ? kEverythingDone : kSomeFilesFailed;
}

} // namespace brantel::cli
