/*
 * Writes the picture in memory to a PNG by letting writeWholeFile draw the pieces from a
 * StreamedPng, after refusing a path that is the picture's own file.
 */
#include "png_writer.h"

#include "messages.h"
#include "picture_reader.h"
#include "png_encoder.h"
#include "progress_reporting.h"

namespace brantel {

FileWriteResult WritePng(State& s, Host& host, const QString& path, TargetKnown known)
{
    if (known != TargetKnown::Absent && isOpenPictureFile(s, path))
        return {false, path, messages::isThePictureItself()};
    ProgressSink* progress = host.conversionProgress();
    BusyPointer busy(host);
    StreamedPng file(s.BitmapHeader, s.IsWindowsBitmap, s.PaletteTable,
                     [progress](std::int64_t pixelBytes) {
                         reportBytes(progress, &ProgressSink::incProgress, pixelBytes);
                     });
    // Constructing the stream reports no pixels, so the total is in place before the first group
    // is counted.
    if (progress)
        progress->setProgressTotal(std::int32_t(file.pixelBytes()));
    return writeWholeFile(path, file, {}, known);
}

} // namespace brantel
