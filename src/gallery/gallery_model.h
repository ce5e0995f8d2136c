#pragma once
// The pictures of one folder as thumbnails, in the order of the main window's list. The
// thumbnails are made by worker threads and fill in as they arrive; only the thumbnails
// are kept, never the pictures.

#include "thumbnail_jobs.h"

#include <QAbstractListModel>
#include <QThreadPool>

#include <memory>

namespace brantel {

enum class ThumbnailState { Waiting, Made, Failed };

class GalleryModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Besides the name (display), the thumbnail (decoration, a QImage) and the reason it is
    // missing or in the current palette's colours (tool tip):
    static constexpr int StateRole = Qt::UserRole + 1; // a ThumbnailState as int

    explicit GalleryModel(QObject* parent = nullptr);
    ~GalleryModel() override;

    // Every name of `folder` gets a thumbnail `side` pixels at most, coloured from `colours`.
    void showPictures(const QString& folder, const QStringList& names,
                      const ThumbnailColours& colours, int side);
    // The thumbnails are made again at this size; until each is, the one before stands.
    void setSide(int side);
    // The thumbnails are made again in these colours, unless they would come out the same.
    void setColours(const ThumbnailColours& colours);
    // These rows (those on screen) are made before the others.
    void prefer(const QList<int>& rows);
    bool allMade() const { return m_made == int(m_entries.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // Every picture has its thumbnail, or its reason why not.
    void finished();

private:
    struct Entry {
        Thumbnail thumbnail;
        ThumbnailState state = ThumbnailState::Waiting;
    };

    void startJobs();
    void stopJobs();
    void takeDone();

    QThreadPool m_pool;
    std::shared_ptr<ThumbnailJobs> m_jobs;
    QString m_folder;
    ThumbnailColours m_colours;
    int m_side = 0;
    QStringList m_names;
    std::vector<Entry> m_entries; // one for each name
    int m_made = 0;               // of the current generation
};

} // namespace brantel
