#include "picture_reader.h"

#include "bitmap_decoder.h"
#include "messages.h"
#include "palette_file.h"
#include "palette_finder.h"
#include "picture_format.h"
#include "platform/file_lookup.h"
#include "platform/whole_file.h"
#include "progress_reporting.h"
#include "vantor_decoder.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace brantel {

namespace {

// No valid picture file is larger: its pixel count is a signed 32-bit number.
constexpr qint64 kLargestPictureFile =
    qint64(std::numeric_limits<std::int32_t>::max()) + kBitmapPixelOffset;

// The problem is shown to the user and handed to the caller in the same words.
PictureOpenResult refuse(Host& host, const QString& problem)
{
    host.messageBox(problem, messages::warningTitle(), MessageButtons::Ok, MessageIcon::Critical);
    return {false, problem, {}};
}

// The game picture's fields; the others keep the values of the picture before.
void applyVantor(State& s, VantorPicture&& picture, std::shared_ptr<FileRest> pixelFile,
                 ProgressSink* progress)
{
    s.IsWindowsBitmap = false;
    PictureRecord& r = s.BitmapHeader;
    r.FileType = QStringLiteral("VNTR");
    r.biWidth = picture.width;
    r.biHeight = picture.height;
    r.biBitCount = picture.bitCount;
    r.biSizeImage = picture.sizeImage;
    r.bfSize = picture.storedSize + std::int32_t(kVantorHeaderSize);
    r.PixelData = std::move(picture.pixels);
    r.PixelFile = std::move(pixelFile);
    r.PaletteIndex = picture.paletteIndex;

    if (progress) {
        // The end of the palette index is reported before the pixels, and the bytes after
        // them once more: the counts run 48 bytes past the total, and the open bar
        // reaches 100 a little early.
        progress->setProgressTotal(r.bfSize);
        reportBytes(progress, &ProgressSink::incOpenProgress, kVantorPaletteIndexEnd);
        reportBytes(progress, &ProgressSink::incOpenProgress, picture.storedSize);
        reportBytes(progress, &ProgressSink::incOpenProgress, kVantorGapAfterPixels);
        reportBytes(progress, &ProgressSink::incOpenProgress, kVantorPaletteIndexSize);
    }
}

// The whole record, and the bitmap's colours become the current palette, kept in the
// temporary palette file so that they can be loaded again like any palette.
void applyWindowsBitmap(State& s, Host& host, PictureRecord&& record, ProgressSink* progress)
{
    s.IsWindowsBitmap = true;
    s.BitmapHeader = std::move(record);
    s.PaletteTable = s.BitmapHeader.ColourTable;
    if (progress) {
        progress->setProgressTotal(s.BitmapHeader.bfSize);
        reportBytes(progress, &ProgressSink::incOpenProgress, kBitmapSizeFieldEnd);
        reportBytes(progress, &ProgressSink::incOpenProgress,
                    kBitmapHeadersSize - kBitmapSizeFieldEnd);
        reportBytes(progress, &ProgressSink::incOpenProgress, kColourTableSize);
        reportBytes(progress, &ProgressSink::incOpenProgress, s.BitmapHeader.biSizeImage);
    }
    s.PalettePath = tempPalettePath(s);
    SavePalette(s, host);
}

// A game picture whose pixels stay in its file: the header's fields, the palette index read
// from after the pixels, and the file's rest cut to the stored pixels. Nothing when that
// read fails; `rest` says why.
std::optional<std::variant<VantorPicture, PictureProblem>> decodeVantorInFile(QByteArrayView header,
                                                                              FileRest& rest)
{
    auto decoded = decodeVantorHeader(header, rest.size());
    if (auto* picture = std::get_if<VantorPicture>(&decoded)) {
        char index[kVantorPaletteIndexSize];
        if (!rest.read(vantorPaletteIndexOffset(*picture), index, sizeof index))
            return std::nullopt;
        picture->paletteIndex = readVantorPaletteIndex(QByteArrayView(index, sizeof index));
        rest.truncate(picture->storedSize);
    }
    return decoded;
}

// The bytes left in the file, for a picture that needs them in memory after all.
bool readRest(FileReadResult& file)
{
    file.bytes = QByteArray(qsizetype(file.rest->size()), Qt::Uninitialized);
    if (!file.rest->read(0, file.bytes.data(), file.bytes.size())) {
        file.reason = file.rest->failure();
        return false;
    }
    file.rest.reset();
    return true;
}

// Asks before a Windows bitmap is opened; not ok when the file is not to be read.
PictureOpenResult acceptKind(Host& host, PictureKind kind)
{
    switch (kind) {
    case PictureKind::Vantor:
        return {true, {}, {}};
    case PictureKind::WindowsBitmap:
        if (!host.confirmOpenWindowsBitmap())
            return {false, messages::windowsBitmapDeclined(), {}};
        return {true, {}, {}};
    case PictureKind::Unknown:
        break;
    }
    return refuse(host, messages::notValidBitmap());
}

// Decodes and, when the picture is valid, makes it the picture in memory.
template <typename Picture, typename Apply>
PictureOpenResult readPicture(State& s, Host& host, std::variant<Picture, PictureProblem>&& result,
                              Apply apply)
{
    if (const auto* problem = std::get_if<PictureProblem>(&result))
        return refuse(host, messages::pictureProblem(*problem));
    s.PictureFile.clear();
    apply(std::get<Picture>(std::move(result)));
    return {true, {}, {}};
}

// Hidden files count as missing; so does anything that is not an ordinary file.
FileReadResult readPictureFile(Host& host, const QString& path, PixelReading reading)
{
    FileReadResult file;
    if (isHiddenName(path.mid(path.lastIndexOf(u'/') + 1))) {
        file.notAFile = true;
        return file;
    }
    BusyPointer busy(host);
    return readWholeFile(path, kLargestPictureFile, kVantorHeaderSize,
                         reading == PixelReading::AsWritten ? kPixelsLeftInFileAbove
                                                            : std::numeric_limits<qint64>::max());
}

// Decodes the picture of this kind and, when it is valid, makes it the picture in memory.
PictureOpenResult decodePicture(State& s, Host& host, const QString& path, FileReadResult& file,
                                PictureKind kind, ProgressSink* progress)
{
    if (kind == PictureKind::WindowsBitmap) {
        if (file.rest && !readRest(file))
            return refuse(host, messages::pictureUnreadable(path, file.reason));
        return readPicture(
            s, host, decodeWindowsBitmap(file.head, std::move(file.bytes)),
            [&](PictureRecord&& r) { applyWindowsBitmap(s, host, std::move(r), progress); });
    }
    const auto applyGamePicture = [&](VantorPicture&& p) {
        applyVantor(s, std::move(p), file.rest, progress);
    };
    if (!file.rest)
        return readPicture(s, host, decodeVantor(file.head, std::move(file.bytes)),
                           applyGamePicture);
    if (auto decoded = decodeVantorInFile(file.head, *file.rest))
        return readPicture(s, host, std::move(*decoded), applyGamePicture);
    return refuse(host, messages::pictureUnreadable(path, file.rest->failure()));
}

// The picture just decoded becomes the open one: its names, and outside a conversion the
// preview window's size.
void takeAsOpen(State& s, Host& host, const QString& path, ProgressSink* progress)
{
    // PictureFile is still empty, so the preview window does not redraw while it is sized.
    if (!progress && s.ResizeFit)
        host.fitPreviewWindow(s.BitmapHeader.biWidth, s.BitmapHeader.biHeight);
    const qsizetype slash = path.lastIndexOf(u'/');
    s.PictureFolder = path.left(std::max<qsizetype>(slash, 0));
    s.PictureFile = path.mid(slash + 1);
    s.TempBitmapPath = tempBitmapPath(s);
}

} // namespace

bool isOpenPictureFile(const State& s, const QString& path)
{
    return !s.PictureFile.isEmpty() && isSameFile(path, s.PictureFolder + u'/' + s.PictureFile);
}

PictureOpenResult OpenPicture(State& s, Host& host, const QString& path, const OpenOptions& options)
{
    FileReadResult file = readPictureFile(host, path, options.reading);
    if (!file.ok)
        return refuse(host, file.notAFile ? messages::pictureMissing()
                                          : messages::pictureUnreadable(path, file.reason));

    // The kind of the picture in memory changes only with the picture.
    const PictureKind kind = sniffKind(file.head);
    if (PictureOpenResult accepted = acceptKind(host, kind); !accepted)
        return accepted;
    ProgressSink* progress = host.conversionProgress();
    BusyPointer busy(host);
    if (PictureOpenResult read = decodePicture(s, host, path, file, kind, progress); !read)
        return read;
    takeAsOpen(s, host, path, progress);
    if (s.AutoPal)
        return {true, {}, FindPalette(s, host, options.palettes).problem};
    return {true, {}, {}};
}

} // namespace brantel
