#include "import_command.h"

#include "console.h"
#include "console_host.h"
#include "default_palette.h"
#include "engine/import_run.h"
#include "exit_code.h"

namespace brantel::cli {

namespace {

ImportRequest requestOf(const ImportOptions& o)
{
    ImportRequest request;
    request.originalsDir = o.originalsDir;
    request.outDir = o.outDir;
    request.palette = paletteSourceOf(o).file;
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
    State s;
    ConsoleHost host(s, console, {false, o.onSeveral});
    ImportRun run(s, host, request);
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
