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
    p.bfSize = std::int32_t(writtenFileSize(p, false));
}

// Writes the pieces, telling the progress bar, when there is one, of each step.
template <typename Pieces>
FileWriteResult writeShowingProgress(const QString& path, Pieces&& pieces, std::int64_t size,
                                     ProgressSink* progress, TargetKnown known)
{
    if (progress)
        progress->setProgressTotal(std::int32_t(size));
    return writeWholeFile(
        path, pieces,
        [progress](qint64 bytesWritten) {
            reportBytes(progress, &ProgressSink::incProgress, bytesWritten);
        },
        known);
}

} // namespace

FileWriteResult WriteBitmap(State& s, Host& host, const QString& path, TargetKnown known)
{
    if (known != TargetKnown::Absent && isOpenPictureFile(s, path))
        return {false, path, messages::isThePictureItself()};
    ProgressSink* progress = host.conversionProgress();
    PictureRecord& picture = s.BitmapHeader;
    if (!s.IsWindowsBitmap)
        completeVantorHeader(picture);
    picture.ColourTable = s.PaletteTable;

    BusyPointer busy(host);
    if (picture.PixelFile) {
        StreamedBitmap file(picture);
        return writeShowingProgress(path, file, file.size(), progress, known);
    }
    const EncodedBitmap file = encodeBitmap(picture, s.IsWindowsBitmap);
    return writeShowingProgress(path, std::span<const QByteArrayView>(file.pieces), file.size,
                                progress, known);
}

} // namespace brantel
