// The gallery on a folder of pictures (make one with `scripts/vantor_gen.py sheet DIR 5000`),
// through its real window, offscreen or on an X server:
//  - shown: from asking for the folder to the window's first paint;
//  - first screen: until every thumbnail on the screen is there;
//  - all: until every picture has its thumbnail;
//  - longest stall: the longest the window's thread went without running a 1 ms timer
//    while the sheet filled, which is how long a click or a scroll could wait;
//  - kept: the bytes of thumbnails held once all are made.
//
//   gallery_bench FOLDER PALETTE_DIR RUNS [SIDE]
//
// Automatic palette selection is on, searching sub-folders, base.pal of PALETTE_DIR the
// default. Prints the median of RUNS runs of each.

#include "gallery/frmGallery.h"
#include "gallery/thumbnail_sheet.h"
#include "main_window/picture_list.h"
#include "run_statistics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QSlider>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace brantel;

namespace {

struct Run {
    double shownMs = 0;
    double firstScreenMs = 0;
    double allMs = 0;
    double longestStallMs = 0;
    double keptBytes = 0;
};

ThumbnailColours coloursFor(const QString& paletteDir)
{
    return {true, {paletteDir + "/base.pal", paletteDir, true, {}}, {}};
}

bool firstScreenMade(frmGallery& gallery)
{
    auto* sheet = gallery.findChild<ThumbnailSheet*>("lstThumbnails");
    const QModelIndexList shown = sheet->visibleIndexes();
    return !shown.isEmpty() && std::all_of(shown.begin(), shown.end(), [](const QModelIndex& i) {
        return i.data(GalleryModel::StateRole).toInt() != int(ThumbnailState::Waiting);
    });
}

double keptBytes(GalleryModel& model)
{
    double bytes = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        bytes += double(model.index(row).data(Qt::DecorationRole).value<QImage>().sizeInBytes());
    return bytes;
}

Run runOnce(const QString& folder, const QStringList& names, const ThumbnailColours& colours,
            int side)
{
    Run run;
    frmGallery gallery;
    gallery.findChild<QSlider*>("sldSize")->setValue(side);
    gallery.resize(760, 560);
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        run.longestStallMs = std::max(run.longestStallMs, millisecondsSince(sinceTick));
        sinceTick.start();
        if (run.firstScreenMs == 0 && firstScreenMade(gallery))
            run.firstScreenMs = millisecondsSince(clock);
    });
    bool finished = false;
    QObject::connect(&gallery.model(), &GalleryModel::finished, [&] {
        run.allMs = millisecondsSince(clock);
        finished = true;
    });

    clock.start();
    gallery.showPictures(folder, names, colours);
    gallery.show();
    while (!gallery.isVisible() || !gallery.windowHandle()->isExposed())
        QApplication::processEvents();
    gallery.repaint();
    run.shownMs = millisecondsSince(clock);
    sinceTick.start();
    tick.start(1);
    while (!finished)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (run.firstScreenMs == 0)
        run.firstScreenMs = run.allMs;
    run.keptBytes = keptBytes(gallery.model());
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: gallery_bench FOLDER PALETTE_DIR RUNS [SIDE]\n");
        return 2;
    }
    const QString folder = args[1];
    const QStringList names = pictureNamesIn(folder);
    const ThumbnailColours colours = coloursFor(args[2]);
    const int runs = std::max(1, args[3].toInt());
    const int side = args.size() > 4 ? args[4].toInt() : 128;

    std::vector<double> shown, firstScreen, all, stall, kept;
    for (int i = 0; i < runs; ++i) {
        const Run run = runOnce(folder, names, colours, side);
        shown.push_back(run.shownMs);
        firstScreen.push_back(run.firstScreenMs);
        all.push_back(run.allMs);
        stall.push_back(run.longestStallMs);
        kept.push_back(run.keptBytes);
    }
    std::printf("%lld pictures, thumbnails of %d pixels, %d worker threads, median of %d runs:\n",
                qlonglong(names.size()), side, QThread::idealThreadCount(), runs);
    std::printf("  shown           %8.1f ms\n", median(shown));
    std::printf("  first screen    %8.1f ms\n", median(firstScreen));
    std::printf("  all             %8.1f ms\n", median(all));
    std::printf("  longest stall   %8.1f ms\n", median(stall));
    std::printf("  thumbnails kept %8.1f MB\n", median(kept) / 1e6);
    return 0;
}
