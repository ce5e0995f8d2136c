#include "batch_progress.h"
#include "command_line.h"
#include "console.h"
#include "console_host.h"
#include "convert_plan.h"
#include "default_palette.h"
#include "engine/bitmap_writer.h"
#include "engine/input_guard.h"
#include "engine/messages.h"
#include "engine/palette_cache.h"
#include "engine/palette_file.h"
#include "engine/palette_finder.h"
#include "engine/palette_policy.h"
#include "engine/picture_reader.h"
#include "engine/png_writer.h"
#include "exit_code.h"
#include "ordered_workers.h"
#include "translated_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <vector>

namespace brantel::cli {

namespace {

// What every worker of a run shares: the options and the look-up of the palettes.
struct RunSetup {
    const ConvertOptions& options;
    PaletteCache paletteCache;
    InputFiles inputs; // the pictures, which no output may replace
};

struct FileOutcome {
    bool written = false;
    QStringList lines; // what is said about the file, in order
};

// One worker: a picture in memory and its palette, and the lines said about the file it
// converts. Its state has no temporary folder: a read writes nothing.
class Converter {
public:
    explicit Converter(RunSetup& setup)
        : m_setup(setup),
          m_host(m_state, m_console, {setup.options.allowWindowsBitmaps, setup.options.onSeveral})
    {
        m_state.DefaultPalette = setup.options.palettes.file; // the answer "default" among several
    }

    // Whatever goes wrong with one file, an allocation that fails included, is that file's
    // failure: the run goes on with the next.
    FileOutcome convert(const PlannedFile& file)
    {
        m_host.setSubject(file.source);
        FileOutcome outcome;
        try {
            outcome.written = convertFile(file);
        } catch (const std::bad_alloc&) {
            m_console.problem(file.source,
                              tr("Not converted: %1.").arg(messages::notEnoughMemory()));
        } catch (const std::exception& e) {
            m_console.problem(file.source,
                              tr("Not converted: %1.").arg(QString::fromLocal8Bit(e.what())));
        }
        forgetPicture();
        outcome.lines = std::exchange(m_lines, {});
        return outcome;
    }

private:
    bool convertFile(const PlannedFile& file)
    {
        if (file.output.isEmpty()) {
            m_console.problem(file.source, file.problem);
            return false;
        }
        // Nobody sees a palette message here, so a picture whose palette did not load
        // must not be written in the colours of the picture before.
        if (!OpenPicture(m_state, m_host, file.source, {.reading = PixelReading::AsWritten}) ||
            !colourPicture())
            return false;
        const FileWriteResult written = write(file);
        if (!written.ok)
            messages::reportWriteFailure(m_host, written);
        return written.ok;
    }

    // Palette messages that follow name the palette the look-up took; a Windows bitmap keeps
    // the colours it brought.
    bool colourPicture()
    {
        const auto chosen = choosePalette(
            m_setup.options.palettes, m_state.BitmapHeader.PaletteIndex, m_state.IsWindowsBitmap,
            askingHost(m_state, m_host), &m_setup.paletteCache);
        if (const auto* problem = std::get_if<QString>(&chosen)) {
            m_host.messageBox(*problem, {}, MessageButtons::Ok, MessageIcon::None);
            return false;
        }
        const PaletteChoice& choice = std::get<PaletteChoice>(chosen);
        if (choice.reason == PaletteChoice::Reason::OwnColours) {
            m_state.PaletteTable = m_state.BitmapHeader.ColourTable;
            return true;
        }
        m_state.PalettePath = choice.path;
        if (!m_setup.options.palettes.folder.isEmpty())
            m_host.setPaletteLabel(choice.path);
        return applyPalette(m_state, m_host, m_setup.paletteCache.read(choice.path));
    }

    FileWriteResult write(const PlannedFile& file)
    {
        // An output that nothing had the name of when the run was planned is no picture.
        if (!file.outputIsNew) {
            if (std::optional<FileWriteResult> refused =
                    refusedAsInput(m_setup.inputs, file.output))
                return *refused;
        }
        const TargetKnown known = file.outputIsNew ? TargetKnown::Absent : TargetKnown::Unknown;
        return m_setup.options.png ? WritePng(m_state, m_host, file.output, known)
                                   : WriteBitmap(m_state, m_host, file.output, known);
    }

    // Its memory serves the next picture, and its file is closed.
    void forgetPicture()
    {
        m_state.BitmapHeader.PixelData.clear();
        m_state.BitmapHeader.PixelFile.reset();
    }

    RunSetup& m_setup;
    State m_state;
    QStringList m_lines;
    Console m_console{m_lines};
    ConsoleHost m_host;
};

// Whether the palette that colours every picture of a run without automatic selection
// loads; when it does not, that is said once, about the palette.
bool runPaletteLoads(RunSetup& setup, Console& console)
{
    State s;
    ConsoleHost host(s, console, {});
    const QString& palette = setup.options.palettes.file;
    host.setSubject(palette);
    return applyPalette(s, host, setup.paletteCache.read(palette));
}

// What makes the run impossible before any file is touched; nothing when it cannot run.
std::optional<ConvertPlan> planRun(const ConvertOptions& o, Console& console)
{
    if (!QFileInfo(o.outDir).isDir()) {
        console.problem(o.outDir, messages::destinationMissing());
        return std::nullopt;
    }
    ConvertPlan plan = planConversion(o, console.showsStatus());
    if (!plan.fileInOutput.isEmpty()) {
        console.problem(plan.fileInOutput, messages::foldersEqual());
        return std::nullopt;
    }
    if (!hasPalette(o.palettes, console))
        return std::nullopt;
    return plan;
}

// The sub-folders the bitmaps of a tree go into; one that cannot be made is said once,
// and its files fail when they are written.
void makeOutputFolders(const ConvertPlan& plan, const QString& outDir, Console& console)
{
    const QDir output(outDir);
    for (const QString& folder : plan.outputFolders) {
        if (!output.mkpath(folder))
            console.problem(outDir + u'/' + folder,
                            tr("This folder could not be made in the output folder."));
    }
}

QStringList sources(const ConvertPlan& plan)
{
    QStringList paths;
    paths.reserve(plan.files.size());
    std::ranges::transform(plan.files, std::back_inserter(paths), &PlannedFile::source);
    return paths;
}

qint64 totalSize(const ConvertPlan& plan)
{
    return std::accumulate(plan.files.cbegin(), plan.files.cend(), qint64(0),
                           [](qint64 total, const PlannedFile& file) { return total + file.size; });
}

// The files of a tree taken one folder after the other, round the folders: workers that
// write into different folders do not wait for each other's folder.
std::vector<qsizetype> roundTheFolders(const ConvertPlan& plan)
{
    if (plan.outputFolders.isEmpty())
        return {};
    std::vector<std::vector<qsizetype>> folders(size_t(plan.outputFolders.size()) + 1);
    for (qsizetype job = 0; job < plan.files.size(); ++job)
        folders[size_t(plan.files[job].outputFolder + 1)].push_back(job);
    std::vector<qsizetype> order;
    order.reserve(size_t(plan.files.size()));
    for (size_t round = 0; order.size() < size_t(plan.files.size()); ++round) {
        for (const std::vector<qsizetype>& jobs : folders) {
            if (round < jobs.size())
                order.push_back(jobs[round]);
        }
    }
    return order;
}

// Converts the planned files with one converter per worker and says what happened in the
// order of the files; returns how many failed.
qsizetype convertAll(const ConvertPlan& plan, RunSetup& setup, int jobs, Console& console)
{
    const int workers =
        int(std::clamp<qsizetype>(jobs, 1, std::max<qsizetype>(plan.files.size(), 1)));
    std::vector<std::unique_ptr<Converter>> converters;
    for (int worker = 0; worker < workers; ++worker)
        converters.push_back(std::make_unique<Converter>(setup));
    std::optional<BatchProgress> progress;
    if (console.showsStatus())
        progress.emplace(console, plan.files.size(), totalSize(plan));
    qsizetype failed = 0;
    runInJobOrder<FileOutcome>(
        plan.files.size(), workers, workers > 1 ? roundTheFolders(plan) : std::vector<qsizetype>(),
        [&](qsizetype job, int worker) {
            return converters[size_t(worker)]->convert(plan.files[job]);
        },
        [&](qsizetype job, FileOutcome&& outcome) {
            console.writeLines(outcome.lines);
            if (!outcome.written)
                ++failed;
            if (progress)
                progress->fileDone(plan.files[job].size);
        });
    return failed;
}

} // namespace

int runConvert(const ConvertOptions& o)
{
    Console console(!o.quiet);
    const std::optional<ConvertPlan> plan = planRun(o, console);
    if (!plan)
        return kUsageError;

    RunSetup setup{o, {}, InputFiles(sources(*plan))};
    if (o.palettes.folder.isEmpty() && !runPaletteLoads(setup, console))
        return kSomeFilesFailed;
    makeOutputFolders(*plan, o.outDir, console);
    const qsizetype failed = convertAll(*plan, setup, o.jobs, console);
    return failed == 0 ? kEverythingDone : kSomeFilesFailed;
}

} // namespace brantel::cli
