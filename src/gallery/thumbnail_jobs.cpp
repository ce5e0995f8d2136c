/*
 * Shares the rows of a picture list among worker threads and collects the finished thumbnails. A
 * row is marked in m_taken as it is claimed, so no two workers make the same one. Claims,
 * preferences and results are guarded by m_mutex, while the thumbnail itself is made outside the
 * lock so that workers run side by side.
 */
#include "thumbnail_jobs.h"

namespace brantel {

ThumbnailJobs::ThumbnailJobs(QString folder, QStringList names, ThumbnailColours colours, int side,
                             std::function<void()> ready)
    : m_folder(std::move(folder)), m_names(std::move(names)), m_colours(std::move(colours)),
      m_side(side), m_ready(std::move(ready)), m_taken(size_t(m_names.size()), false)
{}

void ThumbnailJobs::prefer(const QList<int>& rows)
{
    const std::lock_guard lock(m_mutex);
    m_preferred.assign(rows.begin(), rows.end());
    if (!rows.isEmpty())
        m_cursor = rows.last();
}

void ThumbnailJobs::work()
{
    for (int row = claim(); row >= 0 && !m_cancelled; row = claim()) {
        Thumbnail made =
            makeThumbnail(m_folder + u'/' + m_names[row], m_colours, m_palettes, m_side);
        const std::lock_guard lock(m_mutex);
        m_done.push_back({row, std::move(made)});
        // Only the thumbnail that ends an empty list calls m_ready, so one call covers all that
        // gather until takeDone. The mutex is still held, so the callback must not call prefer or
        // takeDone itself.
        if (m_done.size() == 1)
            m_ready();
    }
}

std::vector<ThumbnailJobs::Done> ThumbnailJobs::takeDone()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_done, {});
}

int ThumbnailJobs::claim()
{
    const std::lock_guard lock(m_mutex);
    while (!m_preferred.empty()) {
        const int row = m_preferred.front();
        m_preferred.pop_front();
        if (row >= 0 && row < int(m_taken.size()) && !m_taken[size_t(row)]) {
            m_taken[size_t(row)] = true;
            return row;
        }
    }
    // With five rows and 2, 3 preferred, the cursor starts at 3: row 4 comes next, then m_lowest
    // yields 0 and 1.
    const int row = claimFrom(m_cursor);
    return row >= 0 ? row : claimFrom(m_lowest);
}

// Moves the cursor past the rows taken already and takes the one it stops at.
int ThumbnailJobs::claimFrom(int& cursor)
{
    while (cursor < int(m_taken.size()) && m_taken[size_t(cursor)])
        ++cursor;
    if (cursor == int(m_taken.size()))
        return -1;
    m_taken[size_t(cursor)] = true;
    return cursor;
}

} // namespace brantel
