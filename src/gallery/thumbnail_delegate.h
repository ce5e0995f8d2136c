#pragma once
// Draws one thumbnail of the sheet: a frame of the sheet's size, the thumbnail in it scaled
// by the nearest pixel (empty while it is made, or when its picture could not be read),
// and the file name below.

#include <QStyledItemDelegate>

namespace brantel {

class ThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ThumbnailDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    void setSide(int side) { m_side = side; }
    // The cell of every thumbnail, frame, name and margins.
    QSize cellSize(const QFontMetrics& font) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_side = 128;
};

} // namespace brantel
