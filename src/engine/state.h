#pragma once
// The shared state of one program run: the current palette, the one picture in
// memory, the folders and files in use and the option flags. The program makes one
// instance and hands it to every window; each test makes its own.

#include "platform/file_rest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace brantel {

// One colour as held in memory. Files store the same entry as Blue, Green, Red, Flags.
struct PaletteEntry {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Flags = 0; // carried along, never interpreted

    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

using Palette = std::array<PaletteEntry, 256>;

// The picture in memory: the fields of a bitmap file and information header, then
// the colour table, the stored pixel bytes and the palette index the picture carries.
struct PictureRecord {
    QString FileType;
    std::int32_t bfSize = 0;
    std::int16_t bfReserved1 = 0;
    std::int16_t bfReserved2 = 0;
    std::int32_t bfOffBits = 0;
    std::int32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::int16_t biPlanes = 0;
    std::int16_t biBitCount = 0;
    std::int32_t biCompression = 0;
    std::int32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::int32_t biClrUsed = 0;
    std::int32_t biClrImportant = 0;
    Palette ColourTable{};
    // Palette indices in stored order, plus one trailing zero byte beyond the stored ones;
    // empty while they are still in the picture's file:
    QByteArray PixelData;
    std::shared_ptr<FileRest> PixelFile; // the stored pixel bytes, when left in the file
    std::int32_t PaletteIndex = 0;

    friend bool operator==(const PictureRecord&, const PictureRecord&) = default;
};

struct State {
    Palette PaletteTable{};
    QByteArray PaletteHeader; // 24 bytes of the palette file read last; empty until then
    PictureRecord BitmapHeader;

    QString SourceDir;
    QString DestDir;
    QString PaletteDir;
    QString DefaultPalette;
    QString PalettePath;
    // Why the palette look-up took the file PaletteReasonFile, as the user reads it.
    QString PaletteReason;
    QString PaletteReasonFile;
    QString PictureFile;
    QString PictureFolder; // where PictureFile was read from: "already in memory" needs both
    bool IsWindowsBitmap = false;
    QString TempBitmapPath;

    QStringList SelectedFiles;
    // As wide as the list: a selection of more than 32,767 files is converted whole.
    qsizetype SelectedCount = 0;

    QString BrowsePath;
    QString BrowsePattern;
    QString BrowseFile;

    bool ShowPrev = false;
    bool AutoPrev = false;
    bool ShowPal = false;
    bool AutoPal = false;
    bool ResizeFit = false;
    bool Search = false;

    // The run's private folder for "temp.bmp" and "bmp.pal" (see platform/temp_folder.h).
    QString TempFolder;

    friend bool operator==(const State&, const State&) = default;
};

// Why PalettePath is the palette in use, when the palette look-up chose it; empty otherwise.
QString paletteReasonOf(const State& s);

// The two temporary files live in the run's private folder; a state without one has none.
QString tempBitmapPath(const State& s);
QString tempPalettePath(const State& s);

} // namespace brantel
