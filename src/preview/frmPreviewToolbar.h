#pragma once
// The preview window: the temporary bitmap drawn into Picture1, at its own size or
// stretched to the window.

#include "engine/host.h"
#include "engine/state.h"
#include "platform/twips.h"

#include <QImage>
#include <QWidget>

namespace brantel {

class PictureBox;

class frmPreviewToolbar : public QWidget {
    Q_OBJECT

public:
    frmPreviewToolbar(State& s, Host& host, QWidget* parent = nullptr);

    // Gives the window the outer size that shows a picture of this size at its own size:
    // height first, then width, each change redrawing as any resize does.
    void fitToPicture(int widthPixels, int heightPixels);
    // For a screen whose twips per pixel are not the primary screen's.
    void setTwipsPerPixel(TwipsPerPixel twips) { m_twips = twips; }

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
    TwipsPerPixel m_twips = screenTwipsPerPixel();
    PictureBox* m_picture;
    QImage m_image;
};

} // namespace brantel
