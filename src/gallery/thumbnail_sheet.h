#pragma once
// The sheet of thumbnails: a grid that wraps with the window's width, several may be
// selected, and a double click or Enter chooses one.

#include <QListView>
#include <QTimer>

namespace brantel {

class ThumbnailDelegate;

class ThumbnailSheet : public QListView {
    Q_OBJECT

public:
    explicit ThumbnailSheet(QWidget* parent = nullptr);

    void setSide(int side);
    // The items on screen now, in sheet order.
    QModelIndexList visibleIndexes() const;

signals:
    void chosen(const QModelIndex& index);
    // The items on screen have changed (scrolled, resized, laid out again).
    void visibleChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    ThumbnailDelegate* m_delegate;
    QTimer m_visibleChanged; // one signal for a burst of scrolling
};

} // namespace brantel
