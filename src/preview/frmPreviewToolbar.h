#pragma once
// The preview window: the temporary bitmap drawn into Picture1, at its own size times a
// zoom step, fitted or stretched to the window; below it a status line with the pixel
// under the pointer and a marked palette index.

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

    // Gives the window the inner size that shows a picture of this size whole at the zoom
    // step in use (1x for fit and stretch) with the status line below it, as far as the
    // free screen area beside the main window allows: height first, then width, each
    // change redrawing as any resize does.
    void fitToPicture(int widthPixels, int heightPixels);

    // Keeps the window wide enough for the status line of a picture of this size, and
    // for the caption; a window made wider draws again.
    void makeRoomFor(QSize picture);

    // Picture1's inner size: what a stretched preview fills.
    QSize pictureBoxPixels() const;
    // Drops the image of the last draw before the next is loaded, so that one at most is held.
    void releaseImage() { m_image = QImage(); }
    // Clears Picture1 and draws the top-left `copySize` pixels of `image` into it, placed
    // as the zoom says, scrolled to the top-left corner for a picture the last draw did not
    // show; a null image leaves it cleared. The image is held until the next draw.
    void showImage(QImage image, QSize copySize);
    const QImage& previewImage() const { return m_image; }

    // The zoom the user chose, kept from picture to picture; until then 1x with "Resize
    // Window to Fit" and stretch without it.
    Zoom zoom() const;
    void setZoom(Zoom zoom);
    // "Resize Window to Fit" was switched: the caption tells the zoom the next picture gets.
    // A picture on show keeps the caption of its drawing until it is drawn again.
    void resizeFitSwitched();
    // The text of the status line: the pixel under the pointer, then the mark, a line each.
    QString statusText() const;

    // Marks every pixel of this index in the picture shown; the same index again, or
    // Escape, ends the mark.
    void toggleMark(int index);
    void endMark();

signals:
    // The palette index of the pixel under the pointer, or none.
    void pointedIndex(std::optional<int> index);
    // The window was closed: by its close box, or by the program as it ends.
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A pointer that stayed is over another pixel once the window has moved, which the
    // window manager does some time after the wheel zoom asks.
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The caption follows "Resize Window to Fit" until the user zooms.
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    int statusHeight() const;
    QRect freeArea() const;
    void sizeToPicture(qint64 widthPixels, qint64 heightPixels);
    void moveFrameInsideFreeArea(QPoint topLeft);

    // The zoom, the inspector and the mark (frmPreviewToolbar_viewer.cpp).
    void connectViewer();
    enum class KeptBy { Scrolling, Window };
    void zoomBy(int steps, QPoint viewPoint, KeptBy keptBy);
    void zoomByKey(int steps);
    double fitScale() const;
    bool showsPicture() const;
    void pointerMoved(std::optional<QPoint> imagePixel);
    void showMark();
    void showCaption();

    State& m_state;
    Host& m_host;
    PictureBox* m_picture;
    QLabel* m_status;
    QImage m_image;
    QString m_shownPicture;     // the folder and name of the picture of the last draw
    std::optional<Zoom> m_zoom; // chosen by the user
    QString m_pointed;          // the pixel under the pointer, as the status line says it
    std::optional<int> m_marked;
    QString m_markText;
};

} // namespace brantel
