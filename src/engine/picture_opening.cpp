#include "picture_opening.h"

#include "messages.h"
#include "palette_bitmap_decoder.h"
#include "picture_format.h"
#include "platform/file_lookup.h"
#include "platform/whole_file.h"
#include "vantor_decoder.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace brantel {

namespace {

// No valid picture file is larger: its pixel count is a signed 32-bit number.
constexpr qint64 kLargestPictureFile =
    qint64(std::numeric_limits<std::int32_t>::max()) + kBitmapPixelOffset;

// The fields a game picture's file holds.
Picture gamePicture(VantorPicture&& p, std::shared_ptr<FileRest> pixelFile)
{
    Picture picture;
    PictureRecord& r = picture.record;
    r.FileType = QStringLiteral("VNTR");
    r.biWidth = p.width;
    r.biHeight = p.height;
    r.biBitCount = p.bitCount;
    r.biSizeImage = p.sizeImage;
    r.bfSize = p.storedSize + std::int32_t(kVantorHeaderSize);
    r.PixelData = std::move(p.pixels);
    r.PixelFile = std::move(pixelFile);
    r.PaletteIndex = p.paletteIndex;
    return picture;
}

template <typename Decoded, typename Make>
PictureOpening made(std::variant<Decoded, PictureProblem>&& decoded, Make make)
{
    if (const auto* problem = std::get_if<PictureProblem>(&decoded))
        return OpenRefusal{messages::pictureProblem(*problem)};
    return make(std::get<Decoded>(std::move(decoded)));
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

PictureOpening decode(const QString& path, FileReadResult& file, PictureKind kind)
{
    if (kind == PictureKind::WindowsBitmap) {
        if (file.rest && !readRest(file))
            return OpenRefusal{messages::pictureUnreadable(path, file.reason)};
        return made(decodeWindowsBitmap(file.head, std::move(file.bytes)), [](PictureRecord&& r) {
            return Picture{std::move(r), true};
        });
    }
    const auto game = [&](VantorPicture&& p) { return gamePicture(std::move(p), file.rest); };
    if (!file.rest)
        return made(decodeVantor(file.head, std::move(file.bytes)), game);
    if (auto decoded = decodeVantorInFile(file.head, *file.rest))
        return made(std::move(*decoded), game);
    return OpenRefusal{messages::pictureUnreadable(path, file.rest->failure())};
}

// Asks before a Windows bitmap is opened; the refusal when the file is not to be read.
std::optional<OpenRefusal> refusedKind(Host& host, PictureKind kind)
{
    if (kind == PictureKind::Unknown)
        return OpenRefusal{messages::notValidBitmap()};
    if (kind == PictureKind::WindowsBitmap && !host.confirmOpenWindowsBitmap())
        return OpenRefusal{messages::windowsBitmapDeclined(), true};
    return std::nullopt;
}

PictureOpening openRead(const QString& path, FileReadResult& file, Host& host)
{
    const PictureKind kind = sniffKind(file.head);
    if (std::optional<OpenRefusal> refused = refusedKind(host, kind))
        return *std::move(refused);
    BusyPointer busy(host);
    return decode(path, file, kind);
}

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

} // namespace

PictureOpening openPicture(const QString& path, Host& host, PixelReading reading)
{
    FileReadResult file = readPictureFile(host, path, reading);
    if (!file.ok)
        return OpenRefusal{file.notAFile ? messages::pictureMissing()
                                         : messages::pictureUnreadable(path, file.reason)};
    return openRead(path, file, host);
}

PictureOpening openPicture(const QByteArray& bytes, Host& host)
{
    FileReadResult file;
    file.ok = true;
    file.head = bytes.first(std::min(bytes.size(), kVantorHeaderSize));
    file.bytes = bytes.sliced(file.head.size());
    return openRead({}, file, host);
}

} // namespace brantel
