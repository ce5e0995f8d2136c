/*
 * Draws the preview by way of the temporary file: RewritePreview writes it, ShowPreview loads it
 * back and hands the image to the window. The window's zoom decides both the size loaded and the
 * size copied.
 */
#include "show_preview.h"

#include "engine/bitmap_writer.h"
#include "engine/messages.h"
#include "engine/preview_image.h"
#include "frmPreviewToolbar.h"

#include <cstdlib>

namespace brantel {

namespace {

QSize pictureSize(const PictureRecord& picture)
{
    return {picture.biWidth, int(std::abs(qint64(picture.biHeight)))};
}

} // namespace

void ShowPreview(State& s, Host& host, frmPreviewToolbar& window)
{
    BusyPointer busy(host);
    window.releaseImage();
    const QSize box = window.pictureBoxPixels();
    // Stretched to the box when the zoom is "fit": that is the rule without ResizeFit.
    const bool stretched = window.zoom().isFit();
    QImage image = LoadBitmapHandle(host, s.TempBitmapPath, stretched ? box : QSize(0, 0));
    window.showImage(std::move(image), stretched ? box : pictureSize(s.BitmapHeader));
}

void RewritePreview(State& s, Host& host, frmPreviewToolbar& window)
{
    // After a failed write nothing is loaded, so the window keeps its last drawing.
    const FileWriteResult written = WriteBitmap(s, host, s.TempBitmapPath);
    if (written.ok)
        ShowPreview(s, host, window);
    else
        messages::reportWriteFailure(host, written);
}

} // namespace brantel
