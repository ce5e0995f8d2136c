// The picture reader as a conversion uses it: the file opened into the shared state,
// then written as a bitmap. The picture in memory before is a game picture or a
// Windows bitmap, chosen by the input's last byte, so that each input runs alike.

#include "engine/bitmap_writer.h"
#include "engine/palette_bitmap_decoder.h"
#include "engine/picture_format.h"
#include "engine/picture_reader.h"
#include "engine/vantor_decoder.h"
#include "fuzz_check.h"
#include "platform/whole_file.h"
#include "support/picture_bytes.h"
#include "support/recording_host.h"

#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <limits>

using namespace brantel;
using namespace brantel::fuzz;
using namespace brantel::testing;

namespace {

struct Setting {
    QTemporaryDir dir;
    std::array<State, 2> before; // after a game picture, after a Windows bitmap

    QString path(const char* name) const { return dir.path() + u'/' + QLatin1String(name); }
};

State opened(const Setting& setting, const char* name, const QByteArray& bytes)
{
    State s; // a read writes nothing: no temporary folder is needed
    writeFile(setting.path(name), bytes);
    RecordingHost host;
    if (!OpenPicture(s, host, setting.path(name)))
        fail("the picture read before could not be read", __FILE__, __LINE__);
    return s;
}

const Setting& setting()
{
    static Setting* const instance = [] {
        auto* s = new Setting;
        s->before[0] = opened(*s, "before.bmp", vantorFile(3, 2, "abcdef", 12));
        s->before[1] =
            opened(*s, "before-bm.bmp", windowsBitmapFile({.width = 3, .height = -2}, "ghi_jkl_"));
        return s;
    }();
    return *instance;
}

void checkPixels(QByteArrayView input, const State& s)
{
    const PictureRecord& r = s.BitmapHeader;
    if (s.IsWindowsBitmap && !hasProgramLayout(input)) { // pixels widened
        const auto widened = decodePaletteBitmap(input);
        FUZZ_CHECK(std::holds_alternative<PictureRecord>(widened));
        FUZZ_CHECK(std::get<PictureRecord>(widened).PixelData == r.PixelData);
        return;
    }
    const qsizetype start = s.IsWindowsBitmap ? kBitmapPixelOffset : kVantorHeaderSize;
    const qsizetype stored = s.IsWindowsBitmap ? r.biSizeImage : r.bfSize - kVantorHeaderSize;
    FUZZ_CHECK(stored >= 0 && input.size() >= start + stored);
    FUZZ_CHECK(r.PixelData.size() == stored + 1);
    FUZZ_CHECK(r.PixelData.first(stored) == input.sliced(start, stored));
    FUZZ_CHECK(r.PixelData.back() == 0);
    FUZZ_CHECK(r.biWidth >= 1 && r.biWidth <= kLargestDimension);
    FUZZ_CHECK(r.biHeight != 0 && std::abs(r.biHeight) <= kLargestDimension);
    FUZZ_CHECK(stored >= std::int64_t(r.biWidth) * std::abs(r.biHeight));
    FUZZ_CHECK(s.PictureFile == QLatin1String("input.bmp"));
}

void checkWritten(State& s, const QString& path)
{
    RecordingHost host;
    const std::int32_t width = s.BitmapHeader.biWidth;
    const std::int32_t height = s.BitmapHeader.biHeight;
    FUZZ_CHECK(WriteBitmap(s, host, path).ok);
    const FileReadResult file = readWholeFile(path, std::numeric_limits<qint64>::max());
    FUZZ_CHECK(file.ok);
    checkWrittenBitmap(file.bytes, width, height);
    // A game picture's record takes the written size; a Windows bitmap keeps its own.
    FUZZ_CHECK(s.IsWindowsBitmap || s.BitmapHeader.bfSize == file.bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const Setting& fixed = setting();
    const State& before = fixed.before[size > 0 && data[size - 1] % 2];
    State s = before;
    const QString path = fixed.path("input.bmp");
    writeFile(path, input.toByteArray());
    RecordingHost host;
    if (OpenPicture(s, host, path)) {
        checkPixels(input, s);
        checkWritten(s, fixed.path("written.bmp"));
    } else {
        FUZZ_CHECK(s == before);
        FUZZ_CHECK(!host.messages.isEmpty());
    }
    FUZZ_CHECK(host.busyDepth == 0);
    return 0;
}
