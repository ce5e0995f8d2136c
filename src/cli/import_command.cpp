#include "import_command.h"

#include "console.h"
#include "console_host.h"
#include "default_palette.h"
#include "engine/import_run.h"
#include "exit_code.h"
#include "platform/temp_folder.h"

namespace brantel::cli {

namespace {

ImportRequest requestOf(const ImportOptions& o)
{
    ImportRequest request;
    request.originalsDir = o.originalsDir;
    request.outDir = o.outDir;
    request.palette = o.palette.isEmpty() ? desktopDefaultPalette() : o.palette;
    request.paletteDir = o.paletteDir;
    request.searchSubfolders = o.searchSubfolders;
    return request;
}

} // namespace

int runImport(const ImportOptions& o)
{
    Console console;
    const ImportRequest request = requestOf(o);
    const QString problem = importRunProblem(request, o.files);
    if (!problem.isEmpty()) {
        console.problem(o.outDir, problem);
        return kUsageError;
    }
    if (request.paletteDir.isEmpty() && request.palette.isEmpty()) {
        console.problem(QStringLiteral("brantel-cli"), noPaletteProblem());
        return kUsageError;
    }
    // Palette index 0 names the temporary palette file, which this run never writes.
    const PrivateTempFolder temp;
    if (!temp.isValid()) {
        console.problem(temp.path(), temp.errorString());
        return kSomeFilesFailed;
    }
    State s;
    s.TempFolder = temp.path();
    ConsoleHost host(s, console, {false, o.onSeveral});
    ImportRun run(s, host, request, o.files);
    qsizetype refused = 0;
    for (const QString& file : o.files) {
        host.setSubject(file);
        const ImportOutcome outcome = run.importFile(file);
        if (outcome.written.isEmpty()) {
            console.problem(file, outcome.reason);
            ++refused;
        }
    }
    return refused == 0 ? kEverythingDone : kSomeFilesFailed;
}

} // namespace brantel::cli
