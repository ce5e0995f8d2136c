#include "gallery_model.h"

#include <algorithm>

namespace brantel {

GalleryModel::GalleryModel(QObject* parent) : QAbstractListModel(parent)
{
    // The workers give way to the window's thread where the system lets them, so that it
    // scrolls smoothly while the sheet fills.
    m_pool.setThreadPriority(QThread::LowPriority);
}

// A worker finishes the picture it is making; none outlives the model.
GalleryModel::~GalleryModel()
{
    stopJobs();
    m_pool.waitForDone();
}

void GalleryModel::showPictures(const QString& folder, const QStringList& names,
                                const ThumbnailColours& colours, int side)
{
    stopJobs();
    beginResetModel();
    m_folder = folder;
    m_colours = colours;
    m_side = side;
    m_names = names;
    m_entries.assign(size_t(names.size()), {});
    endResetModel();
    startJobs();
}

void GalleryModel::setSide(int side)
{
    if (side == m_side)
        return;
    stopJobs();
    m_side = side;
    startJobs();
}

void GalleryModel::setColours(const ThumbnailColours& colours)
{
    if (sameColours(colours, m_colours))
        return;
    stopJobs();
    m_colours = colours;
    startJobs();
}

void GalleryModel::prefer(const QList<int>& rows)
{
    if (m_jobs)
        m_jobs->prefer(rows);
}

int GalleryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant GalleryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return {};
    const Entry& entry = m_entries[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_names[index.row()];
    case Qt::DecorationRole:
        return entry.thumbnail.image;
    case Qt::ToolTipRole:
        return entry.thumbnail.problem.isEmpty() ? QVariant() : QVariant(entry.thumbnail.problem);
    case StateRole:
        return int(entry.state);
    default:
        return {};
    }
}

void GalleryModel::startJobs()
{
    m_made = 0;
    // Whichever jobs tell, the current ones are taken from: those of an earlier folder or
    // size are never taken.
    m_jobs = std::make_shared<ThumbnailJobs>(m_folder, m_names, m_colours, m_side, [this] {
        QMetaObject::invokeMethod(this, &GalleryModel::takeDone, Qt::QueuedConnection);
    });
    if (m_entries.empty()) {
        emit finished();
        return;
    }
    const int workers = std::min(m_pool.maxThreadCount(), int(m_entries.size()));
    for (int i = 0; i < workers; ++i)
        m_pool.start([jobs = m_jobs] { jobs->work(); });
}

// The workers of earlier jobs stop after the picture they are making; what they made is
// not taken.
void GalleryModel::stopJobs()
{
    if (m_jobs)
        m_jobs->cancel();
    m_jobs.reset();
}

void GalleryModel::takeDone()
{
    if (!m_jobs)
        return;
    int first = int(m_entries.size());
    int last = -1;
    for (ThumbnailJobs::Done& done : m_jobs->takeDone()) {
        Entry& entry = m_entries[size_t(done.row)];
        entry.thumbnail = std::move(done.thumbnail);
        entry.state =
            entry.thumbnail.image.isNull() ? ThumbnailState::Failed : ThumbnailState::Made;
        first = std::min(first, done.row);
        last = std::max(last, done.row);
        ++m_made;
    }
    if (last < 0)
        return;
    emit dataChanged(index(first), index(last));
    if (allMade())
        emit finished();
}

} // namespace brantel
