/*
 * Finishes the picture record first, then streams it to the target: StreamedBitmap copies the
 * headers and colour table when it is constructed, so both must be final by then. A Windows bitmap
 * keeps its own header fields.
 */
#include "bitmap_writer.h"

#include "bitmap_encoder.h"
#include "messages.h"
#include "picture_format.h"
#include "picture_reader.h"
#include "progress_reporting.h"

namespace brantel {

namespace {

// The fixed values of a 256-colour bitmap; the written file's size goes to bfSize.
void completeVantorHeader(PictureRecord& p)
{
    p.FileType = QStringLiteral("BM");
    p.bfReserved1 = 0;
    p.bfReserved2 = 0;
    p.bfOffBits = kBitmapPixelOffset;
    p.biSize = 40;
    p.biPlanes = 1;
    p.biCompression = 0;
    p.biXPelsPerMeter = 0;
    p.biYPelsPerMeter = 0;
    p.biClrUsed = 256;
    p.biClrImportant = 256;
    // The size is 1,078 bytes plus padded rows: 3 stored rows of width 5 give 1,078 + 3 x 8 =
    // 1,102.
    p.bfSize = std::int32_t(writtenFileSize(p, false));
}

} // namespace

FileWriteResult WriteBitmap(State& s, Host& host, const QString& path, TargetKnown known)
{
    // Pixels may still be read from the picture's own file during writing, so overwriting it is
    // refused; a target known to be absent needs no comparison.
    if (known != TargetKnown::Absent && isOpenPictureFile(s, path))
        return {false, path, messages::isThePictureItself()};
    ProgressSink* progress = host.conversionProgress();
    PictureRecord& picture = s.BitmapHeader;
    if (!s.IsWindowsBitmap)
        completeVantorHeader(picture);
    picture.ColourTable = s.PaletteTable;

    BusyPointer busy(host);
    StreamedBitmap file(picture, s.IsWindowsBitmap);
    if (progress)
        progress->setProgressTotal(std::int32_t(file.size()));
    return writeWholeFile(
        path, file,
        [progress](qint64 bytesWritten) {
            reportBytes(progress, &ProgressSink::incProgress, bytesWritten);
        },
        known);
}

} // namespace brantel
