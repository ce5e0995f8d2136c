#pragma once
// The preview window: the temporary bitmap drawn into Picture1, at its own size or
// stretched to the window.

#include "engine/host.h"
#include "engine/state.h"

#include <QImage>
#include <QWidget>

namespace brantel {

class PictureBox;

class frmPreviewToolbar : public QWidget {
    Q_OBJECT

public:
    frmPreviewToolbar(State& s, Host& host, QWidget* parent = nullptr);

    // Gives the window the inner size that shows a picture of this size whole at its own
    // size, as far as the available screen area allows: height first, then width, each
    // change redrawing as any resize does.
    void fitToPicture(int widthPixels, int heightPixels);

    // Picture1's inner size: what a stretched preview fills.
    QSize pictureBoxPixels() const;
    // Drops the image of the last draw before the next is loaded, so that one at most is held.
    void releaseImage() { m_image = QImage(); }
    // Clears Picture1 and copies the top-left `copySize` pixels of `image` into it; a null
    // image leaves it cleared. The image is held until the next draw.
    void showImage(QImage image, QSize copySize);
    const QImage& previewImage() const { return m_image; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    State& m_state;
    Host& m_host;
    PictureBox* m_picture;
    QImage m_image;
};

} // namespace brantel
