#pragma once
// The preview window: the temporary bitmap drawn into Picture1, at its own size or
// stretched to the window, or zoomed in steps; the pixel under the pointer and a marked
// palette index on a status line over the picture.

#include "engine/host.h"
#include "engine/state.h"
#include "preview_zoom.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;

namespace brantel {

class PictureBox;

class frmPreviewToolbar : public QWidget {
    Q_OBJECT

public:
    frmPreviewToolbar(State& s, Host& host, QWidget* parent = nullptr);

    // Gives the window the inner size that shows a picture of this size whole at its own
    // size, as far as the available screen area allows: height first, then width, each
    // change redrawing as any resize does. A new picture is shown at 1x.
    void fitToPicture(int widthPixels, int heightPixels);

    // Picture1's inner size: what a stretched preview fills.
    QSize pictureBoxPixels() const;
    // Drops the image of the last draw before the next is loaded, so that one at most is held.
    void releaseImage() { m_image = QImage(); }
    // Clears Picture1 and copies the top-left `copySize` pixels of `image` into it, zoomed;
    // a null image leaves it cleared. The image is held until the next draw.
    void showImage(QImage image, QSize copySize);
    const QImage& previewImage() const { return m_image; }

    // Until the user chooses, 1x with "Resize Window to Fit" and fit without it.
    Zoom zoom() const;
    void setZoom(Zoom zoom);
    // "Resize Window to Fit" was switched: the caption tells the zoom the next picture gets.
    // A picture on show keeps the caption of its drawing until it is drawn again.
    void resizeFitSwitched();
    // The text of the status line; empty while it is hidden.
    QString statusText() const;

    // Marks every pixel of this index in the picture shown; the same index again, or
    // Escape, ends the mark.
    void toggleMark(int index);
    void endMark();

signals:
    // The palette index of the pixel under the pointer, or none.
    void pointedIndex(std::optional<int> index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The caption follows "Resize Window to Fit" until the user zooms.
    void showEvent(QShowEvent* event) override;

private:
    // The zoom, the inspector and the mark (frmPreviewToolbar_viewer.cpp).
    void connectViewer();
    void sizeToPicture(int widthPixels, int heightPixels);
    void zoomBy(int steps);
    double fitScale() const;
    bool showsPicture() const;
    void pointerMoved(std::optional<QPoint> imagePoint);
    void showMark();
    void showStatus();
    void showCaption();

    State& m_state;
    Host& m_host;
    PictureBox* m_picture;
    QLabel* m_status;
    QImage m_image;
    std::optional<Zoom> m_zoom; // chosen by the user for this picture
    QString m_pointed;          // the pixel under the pointer, as the status line says it
    std::optional<int> m_marked;
    QString m_markText;
};

} // namespace brantel
