// Converts a corpus of game pictures twice over: through the conversion dialog, shown
// offscreen and answered Yes, and with the engine's own OpenPicture + WriteBitmap loop.
// Prints the median time of each and their ratio: what the dialog's progress bars and
// its painting cost on top of the conversion itself.
//
//   batch_conversion_bench [CORPUS]
//
// CORPUS is a folder of pictures, as made by
//   python3 scripts/vantor_gen.py corpus CORPUS 2000 96 64
// Without it the bench makes that corpus itself. Output goes to /dev/shm when present.

#include "bench_host.h"
#include "conversion/frmConvert.h"
#include "engine/bitmap_writer.h"
#include "engine/picture_reader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace brantel;

namespace {

constexpr int kRuns = 7;

// Reports progress to the dialog while it converts, as the desktop does.
class DialogHost : public BenchHost {
public:
    ProgressSink* conversionProgress() override
    {
        return dialog && dialog->isConverting() ? dialog : nullptr;
    }

    frmConvert* dialog = nullptr;
};

void makeCorpus(const QString& folder)
{
    const QString script = QStringLiteral(BRANTEL_SOURCE_DIR "/scripts/vantor_gen.py");
    const int status =
        QProcess::execute(QStringLiteral("python3"),
                          {script, QStringLiteral("corpus"), folder, QStringLiteral("2000"),
                           QStringLiteral("96"), QStringLiteral("64")});
    if (status != 0)
        qFatal("%s failed", qPrintable(script));
}

double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir work(base + QStringLiteral("/batch-bench-XXXXXX"));
    if (!work.isValid())
        qFatal("cannot make a folder in %s", qPrintable(base));
    QString corpus = argc > 1 ? QString::fromLocal8Bit(argv[1]) : work.filePath("corpus");
    if (argc <= 1)
        makeCorpus(corpus);
    const QString viaDialog = work.filePath("dialog");
    const QString viaEngine = work.filePath("engine");
    QDir().mkpath(viaDialog);
    QDir().mkpath(viaEngine);

    State s;
    s.TempFolder = work.path();
    s.SelectedFiles = QDir(corpus).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    if (s.SelectedFiles.isEmpty() || s.SelectedFiles.size() > 32767)
        qFatal("%s must hold 1 to 32767 pictures", qPrintable(corpus));
    s.SelectedCount = s.SelectedFiles.size();

    DialogHost host;
    frmConvert dialog(
        s, host, [&] { return corpus; }, [&] { return viaDialog; });
    host.dialog = &dialog;
    dialog.show();
    auto* yes = dialog.findChild<QPushButton*>(QStringLiteral("cmdYes"));

    std::vector<double> dialogTimes;
    std::vector<double> engineTimes;
    for (int run = 0; run < kRuns; ++run) {
        s.PictureFile.clear();
        dialog.show();
        dialogTimes.push_back(milliseconds([&] { yes->click(); }));
        engineTimes.push_back(milliseconds([&] {
            for (const QString& name : std::as_const(s.SelectedFiles)) {
                if (!OpenPicture(s, host, corpus + u'/' + name) ||
                    !WriteBitmap(s, host, viaEngine + u'/' + name).ok)
                    qFatal("conversion of %s failed", qPrintable(name));
            }
        }));
    }

    const double dialogMs = median(dialogTimes);
    const double engineMs = median(engineTimes);
    std::printf("%d pictures from %s, median of %d runs, output in %s\n",
                int(s.SelectedFiles.size()), qPrintable(corpus), kRuns, qPrintable(base));
    std::printf("conversion dialog %9.1f ms   engine %9.1f ms   ratio %5.2f\n", dialogMs, engineMs,
                dialogMs / engineMs);
    return 0;
}
