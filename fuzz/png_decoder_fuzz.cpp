// The edited pictures' PNG decoder: whatever the bytes, it ends with a picture of the size
// the header declares, its header's size alone, or the decoder's reason, and never reads or
// writes outside what it was given.

#include "engine/edited_picture.h"
#include "fuzz_check.h"

#include <QBuffer>

using namespace brantel;
using namespace brantel::fuzz;

namespace {

// Pictures larger than this are read no further than their header.
constexpr qint64 kLargestDecoded = 1 << 22;

void checkDecoded(const DecodedPng& png, QSize expected)
{
    if (png.size != expected) {
        FUZZ_CHECK(png.image.isNull());
        return;
    }
    const QImage& image = png.image;
    FUZZ_CHECK(image.size() == expected);
    FUZZ_CHECK(image.format() == QImage::Format_Indexed8 ||
               image.format() == QImage::Format_ARGB32);
    if (image.format() != QImage::Format_Indexed8)
        return;
    FUZZ_CHECK(image.colorCount() >= 1 && image.colorCount() <= 256);
    if (const auto beyond = indicesBeyondColourTable(image)) {
        FUZZ_CHECK(beyond->paletteSize == image.colorCount());
        FUZZ_CHECK(beyond->count >= 1 &&
                   beyond->count <= qint64(expected.width()) * expected.height());
        FUZZ_CHECK(image.rect().contains(beyond->first));
        FUZZ_CHECK(image.pixelIndex(beyond->first) >= image.colorCount());
    }
}

std::variant<DecodedPng, QString> decode(const QByteArray& input, QSize expected)
{
    QBuffer file;
    file.setData(input);
    file.open(QIODevice::ReadOnly);
    return decodePng(file, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // First the header alone (no picture has the size asked for), then, for a picture of a
    // size worth decoding, the whole file.
    const auto header = decode(input, QSize());
    const auto* headerOnly = std::get_if<DecodedPng>(&header);
    if (!headerOnly) {
        FUZZ_CHECK(!std::get<QString>(header).isEmpty());
        return 0;
    }
    FUZZ_CHECK(headerOnly->image.isNull());
    const QSize declared = headerOnly->size;
    if (qint64(declared.width()) * declared.height() > kLargestDecoded)
        return 0;
    const auto decoded = decode(input, declared);
    if (const auto* png = std::get_if<DecodedPng>(&decoded)) {
        FUZZ_CHECK(png->size == declared);
        checkDecoded(*png, declared);
    } else {
        FUZZ_CHECK(!std::get<QString>(decoded).isEmpty());
    }
    return 0;
}
