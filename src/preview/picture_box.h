#pragma once
// Picture1 of the preview window: a bordered box whose drawing stays until it is
// cleared or drawn over, whatever repaints happen in between.

#include <QFrame>
#include <QImage>

namespace brantel {

class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QSize innerSize() const { return contentsRect().size(); }
    void clear();
    // Copies the top-left `size` pixels of `image` to the top-left corner; what does not fit
    // in the box is clipped.
    void copyFrom(const QImage& image, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_surface;
};

} // namespace brantel
