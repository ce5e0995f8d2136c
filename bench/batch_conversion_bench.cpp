// Converts a corpus of game pictures twice over: through the conversion dialog, shown
// offscreen and answered Yes, and with the engine's own OpenPicture + WriteBitmap loop.
// Prints the median time of each (the dialog's up to its list of results on the screen)
// and their ratio: what the dialog's progress bars and its painting cost on top of the
// conversion itself.
//
//   batch_conversion_bench [--auto-palette] [CORPUS]
//
// CORPUS is a folder of 2 to 32767 pictures, as made by
//   python3 scripts/vantor_gen.py corpus CORPUS 2000 96 64
// Without it the bench makes that corpus itself. Output goes to /dev/shm when present.
//
// Without --auto-palette every picture takes the palette in memory. With it, automatic
// palette selection is on and searches the sub-folders of a palette folder made by
//   python3 scripts/vantor_gen.py palettes FOLDER 30
// (the demo palettes with their "night" and 30 more sub-folders): the dialog and the
// engine loop look each palette index up once a run, and the engine loop runs once more
// without that cache, every picture looking its palette up: what the cache saves.

#include "bench_host.h"
#include "conversion/frmConvert.h"
#include "conversion_run_clock.h"
#include "engine/bitmap_writer.h"
#include "engine/palette_cache.h"
#include "engine/picture_reader.h"
#include "run_statistics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace brantel;

namespace {

constexpr int kRuns = 7;
// Beside the demo palettes' own sub-folder.
constexpr int kGeneratedPaletteFolders = 30;

// Reports progress to the dialog while it converts, as the desktop does.
class DialogHost : public BenchHost {
public:
    ProgressSink* conversionProgress() override
    {
        return dialog && dialog->isConverting() ? dialog : nullptr;
    }

    frmConvert* dialog = nullptr;
};

void generate(const QStringList& arguments)
{
    const QString script = QStringLiteral(BRANTEL_SOURCE_DIR "/scripts/vantor_gen.py");
    if (QProcess::execute(QStringLiteral("python3"), QStringList{script} + arguments) != 0)
        qFatal("%s %s failed", qPrintable(script), qPrintable(arguments.join(u' ')));
}

void makeCorpus(const QString& folder)
{
    generate({QStringLiteral("corpus"), folder, QStringLiteral("2000"), QStringLiteral("96"),
              QStringLiteral("64")});
}

// Automatic selection, searching the sub-folders of a palette folder of its own.
void selectPalettesAutomatically(State& s, const QString& folder)
{
    generate({QStringLiteral("palettes"), folder, QString::number(kGeneratedPaletteFolders)});
    s.AutoPal = true;
    s.Search = true;
    s.PaletteDir = folder;
    s.DefaultPalette = folder + QStringLiteral("/base.pal");
    s.PalettePath = s.DefaultPalette;
}

// The engine's own loop over the selection; `palettes` as a run of the dialog has it.
void convertWithEngine(State& s, Host& host, const QString& corpus, const QString& destination,
                       PaletteCache* palettes)
{
    for (const QString& name : std::as_const(s.SelectedFiles)) {
        if (!OpenPicture(s, host, corpus + u'/' + name, {.palettes = palettes}) ||
            !WriteBitmap(s, host, destination + u'/' + name).ok)
            qFatal("conversion of %s failed", qPrintable(name));
    }
}

// Each conversion starts from the default palette and no picture in memory. One that ends
// in another palette than `wanted` did not do the work the bench means to time.
double timedRun(State& s, const QString& wanted, const std::function<double()>& conversion)
{
    s.PictureFile.clear();
    s.PalettePath = s.DefaultPalette;
    const double ms = conversion();
    if (s.PalettePath != wanted)
        qFatal("the run ended in palette %s, not %s", qPrintable(s.PalettePath),
               qPrintable(wanted));
    return ms;
}

void checkAllConverted(const frmConvert& dialog)
{
    const ConversionResults& results = dialog.results();
    if (results.count(FileOutcome::Converted) != results.files().size())
        qFatal("the dialog's run: %s", qPrintable(summaryText(results)));
}

double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return millisecondsSince(timer);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool autoPalette = arguments.removeAll(QStringLiteral("--auto-palette")) > 0;
    if (arguments.size() > 1 || (!arguments.isEmpty() && arguments[0].startsWith(u'-')))
        qFatal("usage: batch_conversion_bench [--auto-palette] [CORPUS]");

    const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir work(base + QStringLiteral("/batch-bench-XXXXXX"));
    if (!work.isValid())
        qFatal("cannot make a folder in %s", qPrintable(base));
    const QString corpus = arguments.isEmpty() ? work.filePath("corpus") : arguments[0];
    if (arguments.isEmpty())
        makeCorpus(corpus);
    const QString viaDialog = work.filePath("dialog");
    const QString viaEngine = work.filePath("engine");
    QDir().mkpath(viaDialog);
    QDir().mkpath(viaEngine);

    State s;
    s.TempFolder = work.path();
    s.SelectedFiles = QDir(corpus).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    // One picture converted brings no list of results, by which a run's end is seen.
    if (s.SelectedFiles.size() < 2 || s.SelectedFiles.size() > 32767)
        qFatal("%s must hold 2 to 32767 pictures", qPrintable(corpus));
    s.SelectedCount = s.SelectedFiles.size();
    if (autoPalette)
        selectPalettesAutomatically(s, work.filePath("palettes"));
    // The generator's pictures all have palette index 7.
    const QString palette = autoPalette ? s.PaletteDir + QStringLiteral("/7.pal") : s.PalettePath;

    DialogHost host;
    frmConvert dialog(
        s, host, [&] { return corpus; }, [&] { return viaDialog; });
    host.dialog = &dialog;
    dialog.show();
    auto* yes = dialog.findChild<QPushButton*>(QStringLiteral("cmdYes"));

    std::vector<double> dialogTimes;
    std::vector<double> engineTimes;
    std::vector<double> uncachedTimes;
    for (int run = 0; run < kRuns; ++run) {
        dialog.show();
        dialogTimes.push_back(
            timedRun(s, palette, [&] { return millisecondsToResultList([&] { yes->click(); }); }));
        checkAllConverted(dialog);
        engineTimes.push_back(timedRun(s, palette, [&] {
            return milliseconds([&] {
                PaletteCache palettes; // one for the run, as the dialog makes
                convertWithEngine(s, host, corpus, viaEngine, &palettes);
            });
        }));
        if (autoPalette)
            uncachedTimes.push_back(timedRun(s, palette, [&] {
                return milliseconds(
                    [&] { convertWithEngine(s, host, corpus, viaEngine, nullptr); });
            }));
    }

    const double dialogMs = median(dialogTimes);
    const double engineMs = median(engineTimes);
    std::printf("%d pictures from %s, median of %d runs, output in %s\n",
                int(s.SelectedFiles.size()), qPrintable(corpus), kRuns, qPrintable(base));
    if (autoPalette)
        std::printf("mode: automatic palette selection, searching the %d sub-folders of %s\n",
                    int(QDir(s.PaletteDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()),
                    qPrintable(s.PaletteDir));
    else
        std::printf("mode: one palette for every picture (automatic palette selection off)\n");
    std::printf("conversion dialog %9.1f ms   engine %9.1f ms   ratio %5.2f\n", dialogMs, engineMs,
                dialogMs / engineMs);
    if (autoPalette) {
        const double uncachedMs = median(uncachedTimes);
        std::printf("engine, every picture looking its palette up %9.1f ms   %5.2f x the engine's "
                    "run\n",
                    uncachedMs, uncachedMs / engineMs);
    }
    return 0;
}
