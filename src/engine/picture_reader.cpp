#include "picture_reader.h"

#include "messages.h"
#include "palette_file.h"
#include "palette_finder.h"
#include "picture_format.h"
#include "platform/file_identity.h"
#include "progress_reporting.h"
#include "vantor_decoder.h"

#include <array>

namespace brantel {

namespace {

// The reading as the conversion dialog's bars show it. A game picture's palette index end is
// reported before the pixels, and the bytes after them once more: the counts run 48 bytes
// past the total, and the open bar reaches 100 a little early.
void reportReading(ProgressSink* progress, const Picture& picture)
{
    if (!progress)
        return;
    const PictureRecord& r = picture.record;
    progress->setProgressTotal(r.bfSize);
    using Steps = std::array<std::int64_t, 4>;
    const Steps steps = picture.isWindowsBitmap
                            ? Steps{kBitmapSizeFieldEnd, kBitmapHeadersSize - kBitmapSizeFieldEnd,
                                    kColourTableSize, r.biSizeImage}
                            : Steps{kVantorPaletteIndexEnd, r.bfSize - kVantorHeaderSize,
                                    kVantorGapAfterPixels, kVantorPaletteIndexSize};
    for (const std::int64_t bytes : steps)
        reportBytes(progress, &ProgressSink::incOpenProgress, bytes);
}

// The colours a Windows bitmap brought, kept in the temporary palette file so that they can
// be loaded again like any palette.
void keepColoursInTemporaryPalette(State& s, Host& host)
{
    s.PalettePath = tempPalettePath(s);
    if (!s.PalettePath.isEmpty())
        SavePalette(s, host);
}

} // namespace

bool isOpenPictureFile(const State& s, const QString& path)
{
    return !s.PictureFile.isEmpty() && isSameFile(path, s.PictureFolder + u'/' + s.PictureFile);
}

PictureOpenResult OpenPicture(State& s, Host& host, const QString& path, const OpenOptions& options)
{
    PictureOpening opened = openPicture(path, host, options.reading);
    if (const auto* refused = std::get_if<OpenRefusal>(&opened)) {
        if (!refused->declined)
            host.messageBox(refused->text, messages::warningTitle(), MessageButtons::Ok,
                            MessageIcon::Critical);
        return {false, refused->text, {}};
    }
    Picture& picture = std::get<Picture>(opened);
    ProgressSink* progress = host.conversionProgress();
    BusyPointer busy(host);
    reportReading(progress, picture);
    // PictureFile is empty, so the preview window does not redraw while it is sized.
    s.PictureFile.clear();
    if (!progress && s.ResizeFit)
        host.fitPreviewWindow(picture.record.biWidth, picture.record.biHeight);
    takePicture(s, std::move(picture), path);
    if (s.IsWindowsBitmap)
        keepColoursInTemporaryPalette(s, host);
    if (s.AutoPal)
        return {true, {}, FindPalette(s, host, options.palettes).problem};
    return {true, {}, {}};
}

} // namespace brantel
