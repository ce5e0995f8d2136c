#pragma once
// The thumbnails of one sheet, made by worker threads: which picture a worker takes next
// (those on screen first), and the finished ones waiting for the window's thread.

#include "thumbnail.h"

#include <QList>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace brantel {

class ThumbnailJobs {
public:
    struct Done {
        int row;
        Thumbnail thumbnail;
    };

    // `ready` is called on a worker's thread when finished thumbnails begin to wait, once
    // until the next `takeDone`.
    ThumbnailJobs(QString folder, QStringList names, ThumbnailColours colours, int side,
                  std::function<void()> ready);

    // These rows are wanted before the others, in this order.
    void prefer(const QList<int>& rows);
    // Makes thumbnails until none is left or the jobs are cancelled; run by each worker.
    void work();
    void cancel() { m_cancelled = true; }
    std::vector<Done> takeDone();

private:
    // The next row nobody has taken, or -1.
    int claim();
    int claimFrom(int& cursor);

    const QString m_folder;
    const QStringList m_names;
    const ThumbnailColours m_colours;
    const int m_side;
    const std::function<void()> m_ready;
    PaletteCache m_palettes;
    std::atomic<bool> m_cancelled = false;

    std::mutex m_mutex;
    std::vector<bool> m_taken;
    std::deque<int> m_preferred;
    int m_cursor = 0; // where the rows after the preferred ones are taken from
    int m_lowest = 0; // no row before it is left
    std::vector<Done> m_done;
};

} // namespace brantel
