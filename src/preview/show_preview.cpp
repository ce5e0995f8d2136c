/*
 * Loads the temporary bitmap from disk at the size the zoom calls for and hands it to the window
 * to draw. RewritePreview first writes the picture in memory to that file, then takes the same
 * path.
 */
#include "show_preview.h"

#include "engine/bitmap_writer.h"
#include "engine/messages.h"
#include "engine/preview_image.h"
#include "frmPreviewToolbar.h"
#include "preview_geometry.h"

namespace brantel {

namespace {

// Stretched to the box, fitted into it, or at its own size for the window to zoom.
QSize loadedSize(Zoom zoom, QSize picture, QSize box)
{
    switch (zoom.kind) {
    case Zoom::Kind::Stretch:
        return box;
    case Zoom::Kind::Fit:
        return letterboxed(picture, box);
    case Zoom::Kind::Factor:
        break;
    }
    return picture;
}

} // namespace

void ShowPreview(State& s, Host& host, frmPreviewToolbar& window)
{
    BusyPointer busy(host);
    const QSize picture = pictureSize(s.BitmapHeader);
    // Must come before the box is measured below, since a widened window changes the size that fit
    // and stretch load for.
    window.makeRoomFor(picture);
    window.releaseImage();
    const Zoom zoom = window.zoom();
    const QSize copied = loadedSize(zoom, picture, window.pictureBoxPixels());
    // For a factor no target size is passed; the window enlarges the pixels itself.
    QImage image = LoadBitmapHandle(host, s.TempBitmapPath, zoom.isFactor() ? QSize(0, 0) : copied);
    window.showImage(std::move(image), copied);
}

void RewritePreview(State& s, Host& host, frmPreviewToolbar& window)
{
    // After a failed write the file is not loaded, so no redraw is started here.
    const FileWriteResult written = WriteBitmap(s, host, s.TempBitmapPath);
    if (written.ok)
        ShowPreview(s, host, window);
    else
        messages::reportWriteFailure(host, written);
}

} // namespace brantel
