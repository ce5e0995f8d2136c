#include "show_preview.h"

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
    QImage image = LoadBitmapHandle(host, s.TempBitmapPath, s.ResizeFit ? QSize(0, 0) : box);
    window.showImage(std::move(image), s.ResizeFit ? pictureSize(s.BitmapHeader) : box);
}

} // namespace brantel
