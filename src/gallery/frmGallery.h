#pragma once
// The gallery: every picture of the main window's list as a thumbnail in the colours a
// preview would give it, narrowed by a filter on the name. Modeless; choosing a picture or
// converting a selection is handed to the main window, whose list stays the one selection.

#include "gallery_model.h"

#include <QSortFilterProxyModel>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class frmGallery;
}

namespace brantel {

class frmGallery : public QWidget {
    Q_OBJECT

public:
    explicit frmGallery(QWidget* parent = nullptr);
    ~frmGallery() override;

    // The pictures of `folder` in the list's order; the caption names the folder.
    void showPictures(const QString& folder, const QStringList& names,
                      const ThumbnailColours& colours);
    // Thumbnails whose colours these settings change are made again.
    void setColours(const ThumbnailColours& colours);
    GalleryModel& model() { return m_model; }

signals:
    // Double click or Enter on a thumbnail.
    void pictureChosen(const QString& name);
    // Convert with thumbnails selected: their names in the list's order.
    void convertChosen(const QStringList& names);
    // The user comes back to the gallery, maybe from changing the palette elsewhere.
    void activated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void preferVisible();
    QStringList selectedNames() const;

    std::unique_ptr<Ui::frmGallery> m_ui;
    GalleryModel m_model;
    QSortFilterProxyModel m_filtered;
    QTimer m_sizeSettled; // the thumbnails are made again once the slider rests
};

} // namespace brantel
