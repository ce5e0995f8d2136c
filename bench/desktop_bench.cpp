// The desktop program's two heavy paths, through its real windows on a real X server (run
// it from bench/desktop_bench.py, which starts Xvfb and a window manager):
//  - the conversion dialog's batch: the whole selection of SMALL converted with a click on
//    Yes, paired with `brantel-cli convert -j 1` on the same files with the same palette;
//  - the preview of a large picture: from the click on its name in the picture list (with
//    Auto Preview on) to the preview's last paint.
//
//   desktop_bench CLI SMALL LARGE RUNS [SHOT]
//
// LARGE holds at least two pictures; the clicks alternate between them so that each one
// reads its picture again. Prints the median of RUNS runs of each. With SHOT, the screen
// after the last preview is saved there, to see what the user saw.

#include "app/desktop_host.h"
#include "conversion/frmConvert.h"
#include "conversion_run_clock.h"
#include "main_window/frmMain.h"
#include "main_window/picture_list.h"
#include "platform/program_folder.h"
#include "platform/temp_folder.h"
#include "preview/frmPreviewToolbar.h"
#include "run_statistics.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace brantel;

namespace {

template <typename T> T* child(QWidget& window, const char* name)
{
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

void emptyFolder(const QString& path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

void setChecked(frmMain& window, const char* box, bool checked)
{
    auto* check = child<QCheckBox>(window, box);
    if (check->isChecked() != checked)
        check->click();
}

void showFolders(frmMain& window, const QString& source, const QString& destination)
{
    child<QComboBox>(window, "lstDest")->setEditText(destination);
    child<QComboBox>(window, "lstSource")->setEditText(source);
    QApplication::processEvents();
}

// The time of the picture box's last finished paint.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* watched) { watched->installEventFilter(this); }
    qint64 lastPaintNs = 0;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->event(event); // QObject::event is public; the widget paints here
        lastPaintNs = clock.nsecsElapsed();
        return true;
    }
};

// Milliseconds from the click on Yes to the list of results on the screen, and of the
// command line tool doing the same work into another empty folder.
struct Sight {
    int looks = 0;
    int busyShown = 0;
    QSet<int> barValues;
};

std::pair<double, double> batchRun(frmMain& window, frmConvert& dialog, Sight& sight,
                                   const QString& cli, const QStringList& cliArguments,
                                   const QString& small, const QString& viaDialog,
                                   const QString& viaCli)
{
    emptyFolder(viaDialog);
    emptyFolder(viaCli);
    auto* list = child<PictureList>(window, "filSource");
    list->setFocus();
    // As Ctrl+A would, once the list has laid out all its entries.
    list->selectAll();
    emit list->userClicked();
    double dialogMs = 0;
    // The run lets timers in when it repaints: what the user sees at those moments.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!dialog.isConverting())
            return;
        const QCursor* pointer = QApplication::overrideCursor();
        sight.busyShown += pointer && pointer->shape() == Qt::WaitCursor ? 1 : 0;
        ++sight.looks;
        sight.barValues.insert(child<QProgressBar>(dialog, "Progress1")->value());
    });
    watch.start(1);
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitForWindowExposed(&dialog, 30000))
            qFatal("the conversion dialog is not shown");
        dialogMs = millisecondsToResultList(
            [&] { QTest::mouseClick(child<QPushButton>(dialog, "cmdYes"), Qt::LeftButton); });
        if (dialog.isVisible())
            qFatal("the conversion dialog stayed open: did a message box come up?");
    });
    auto* batch = child<QPushButton>(window, "cmdBatch");
    if (!batch->isEnabled())
        qFatal("Batch is not enabled with %d pictures selected", int(list->selectedNames().size()));
    batch->click();
    if (QDir(viaDialog).entryList(QDir::Files).size() != list->selectedNames().size())
        qFatal("the dialog wrote %d of %d pictures",
               int(QDir(viaDialog).entryList(QDir::Files).size()),
               int(list->selectedNames().size()));

    QProcess tool;
    tool.setWorkingDirectory(small);
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    timer.start();
    tool.start(cli, cliArguments + QStringList{QStringLiteral("-o"), viaCli});
    if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
        qFatal("%s failed", qPrintable(cli));
    return {dialogMs, millisecondsSince(timer)};
}

double previewRun(PictureList& list, PaintClock& paints, int row)
{
    const QRect item = list.visualRect(list.model()->index(row, 0));
    paints.lastPaintNs = 0;
    const qint64 start = paints.clock.nsecsElapsed();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
    // The window manager's answer to the preview's new size brings a second paint.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (paints.lastPaintNs == 0)
        qFatal("the preview was not painted");
    return double(paints.lastPaintNs - start) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 5 && argc != 6)
        qFatal("usage: desktop_bench CLI SMALL LARGE RUNS [SHOT]");
    const QString cli = QString::fromLocal8Bit(argv[1]);
    const QString small = QString::fromLocal8Bit(argv[2]);
    const QString large = QString::fromLocal8Bit(argv[3]);
    const int runs = std::max(1, atoi(argv[4]));

    const PrivateTempFolder temp;
    const QString out = QDir(small).absoluteFilePath(QStringLiteral("../desktop-bench-out"));
    State s;
    s.TempFolder = temp.path();
    DesktopHost host(s);
    frmMain window(
        s, host,
        programFoldersFor(QStringLiteral(BRANTEL_SOURCE_DIR), QDir::homePath(), QDir::tempPath()),
        desktopLauncher());
    host.attach(window);
    window.load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 30000))
        qFatal("the main window is not shown");
    // One palette for the whole batch, as the command line tool is given.
    setChecked(window, "chkAutoPal", false);
    setChecked(window, "chkPrev", true);
    if (s.PalettePath.isEmpty())
        qFatal("no default palette");

    showFolders(window, small, out + QStringLiteral("/dialog"));
    QStringList cliArguments{QStringLiteral("convert"),   QStringLiteral("--quiet"),
                             QStringLiteral("-j"),        QStringLiteral("1"),
                             QStringLiteral("--palette"), s.PalettePath};
    cliArguments += QDir(small).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    std::vector<double> dialogTimes;
    std::vector<double> cliTimes;
    Sight sight;
    for (int run = 0; run < runs; ++run) {
        const auto [dialogMs, cliMs] =
            batchRun(window, window.convertWindow(), sight, cli, cliArguments, small,
                     out + QStringLiteral("/dialog"), out + QStringLiteral("/cli"));
        dialogTimes.push_back(dialogMs);
        cliTimes.push_back(cliMs);
    }

    setChecked(window, "chkAutoPrev", true);
    showFolders(window, large, out + QStringLiteral("/dialog"));
    auto* list = child<PictureList>(window, "filSource");
    PaintClock paints(child<QWidget>(window.previewWindow(), "Picture1"));
    paints.clock.start();
    std::vector<double> previewTimes;
    for (int run = 0; run < runs; ++run)
        previewTimes.push_back(previewRun(*list, paints, run % 2));
    if (argc == 6 && !window.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[5])))
        qFatal("cannot save %s", argv[5]);
    QDir(out).removeRecursively();

    std::printf("conversion dialog %8.1f ms   brantel-cli -j 1 %8.1f ms   ratio %5.2f\n",
                median(dialogTimes), median(cliTimes), median(dialogTimes) / median(cliTimes));
    std::printf("during the runs: the hourglass at %d of %d looks, Progress1 at %d values\n",
                sight.busyShown, sight.looks, int(sight.barValues.size()));
    std::printf("large preview     %8.1f ms (click to last paint)\n", median(previewTimes));
    return 0;
}
