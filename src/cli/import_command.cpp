/*
 * Rebuilds edited files on one or more workers and writes the results one at a time on the calling
 * thread, in the order of the files. Each worker has its own Importer, so state and collected
 * lines are not shared between threads. The writer is used only while results are delivered and
 * needs no lock.
 */
#include "command_line.h"
#include "console.h"
#include "console_host.h"
#include "default_palette.h"
#include "engine/import_run.h"
#include "exit_code.h"
#include "ordered_workers.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace brantel::cli {

namespace {

ImportRequest requestOf(const ImportOptions& o)
{
    return {.originalsDir = o.originalsDir,
            .outDir = o.outDir,
            .palettes = o.palettes,
            .paletteChoice =
                QStringLiteral("--palette FILE, or --palette-dir DIR with --search-subfolders")};
}

// An edited file rebuilt, and what the palette look-up said about it meanwhile.
struct PreparedFile {
    PreparedImport import;
    QStringList lines;
};

// One worker: a state, a palette look-up and the lines said about the file it rebuilds. Its
// state has no temporary folder: a read writes nothing.
class Importer {
public:
    Importer(const ImportOptions& o, const ImportRequest& request)
        : m_host(m_state, m_console, {false, o.onSeveral}), m_run(m_state, m_host, request, o.files)
    {}

    PreparedFile prepare(const QString& file)
    {
        m_host.setSubject(file);
        PreparedImport prepared = m_run.prepare(file);
        // The exchange leaves m_lines empty, so the next file does not repeat these lines.
        return {std::move(prepared), std::exchange(m_lines, {})};
    }

private:
    // Members are built in this order, and each later one uses those above it: the console takes
    // the lines, the host the state and console, the run the state and host.
    State m_state;
    QStringList m_lines;
    Console m_console{m_lines};
    ConsoleHost m_host;
    ImportRun m_run;
};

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
    if (!hasPalette(o.palettes, console))
        return kUsageError;
    std::vector<std::unique_ptr<Importer>> importers;
    // Eight jobs for three files give three workers, and zero jobs give one. The file list must
    // not be empty, as the upper bound may not be below 1.
    const int workers = int(std::clamp<qsizetype>(o.jobs, 1, o.files.size()));
    for (int worker = 0; worker < workers; ++worker)
        importers.push_back(std::make_unique<Importer>(o, request));
    ImportWrites writes(request.originalsDir, o.files);
    qsizetype refused = 0;
    runInJobOrder<PreparedFile>(
        o.files.size(), workers, {},
        [&](qsizetype job, int worker) { return importers[size_t(worker)]->prepare(o.files[job]); },
        [&](qsizetype job, PreparedFile&& prepared) {
            const QString& file = o.files[job];
            console.writeLines(prepared.lines);
            const ImportOutcome outcome = writes.write(std::move(prepared.import));
            // An empty path means refused and counts towards the exit code; a note on a written
            // file does not.
            if (outcome.written.isEmpty()) {
                console.problem(file, outcome.reason);
                ++refused;
            } else if (!outcome.note.isEmpty()) {
                console.problem(file, outcome.note);
            }
        });
    return refused == 0 ? kEverythingDone : kSomeFilesFailed;
}

} // namespace brantel::cli
