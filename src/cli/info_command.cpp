#include "command_line.h"
#include "console.h"
#include "console_host.h"
#include "engine/palette_cache.h"
#include "engine/palette_finder.h"
#include "engine/palette_policy.h"
#include "engine/picture_facts.h"
#include "engine/picture_reader.h"
#include "engine/shown_text.h"
#include "exit_code.h"
#include "stream_output.h"
#include "translated_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>
#include <optional>

namespace brantel::cli {

namespace {

// The rows of the information window, under its captions.
QString factsBlock(const PictureFacts& facts)
{
    return tr("File Name:") + u' ' + withControlsEscaped(facts.name) + u'\n' + tr("File Size:") +
           u' ' + facts.size + u'\n' + tr("Dimensions:") + u' ' + facts.dimensions + u'\n' +
           tr("Picture Format:") + u' ' + facts.format + u'\n' + tr("Palette Index:") + u' ' +
           facts.index + u'\n';
}

// The same facts as numbers; a Windows bitmap carries no palette index.
QJsonObject factsObject(const State& s, const QString& path)
{
    // Apart from the path, the values come from the State, so call this after OpenPicture succeeds
    // and before the next file replaces them.
    const PictureRecord& picture = s.BitmapHeader;
    return {
        {QStringLiteral("path"), path},
        {QStringLiteral("fileName"), s.PictureFile},
        {QStringLiteral("fileSize"), picture.bfSize},
        {QStringLiteral("width"), picture.biWidth},
        {QStringLiteral("height"), picture.biHeight},
        {QStringLiteral("format"), formatText(s.IsWindowsBitmap)},
        {QStringLiteral("paletteIndex"),
         s.IsWindowsBitmap ? QJsonValue(QJsonValue::Null) : QJsonValue(picture.PaletteIndex)},
    };
}

// The palette convert would colour the picture in memory with; several matches are answered
// as convert answers them.
std::optional<PaletteChoice> paletteOf(State& s, ConsoleHost& host, const PaletteSource& source,
                                       PaletteCache& cache)
{
    const auto chosen = choosePalette(source, s.BitmapHeader.PaletteIndex, s.IsWindowsBitmap,
                                      askingHost(s, host), &cache);
    if (const auto* choice = std::get_if<PaletteChoice>(&chosen))
        return *choice;
    return std::nullopt;
}

QString paletteLine(const PaletteChoice& palette)
{
    const QString reason = paletteReasonText(palette);
    return palette.path.isEmpty()
               ? tr("Palette: %1\n").arg(reason)
               : tr("Palette: %1 (%2)\n").arg(withControlsEscaped(palette.path), reason);
}

void addPalette(QJsonObject& facts, const PaletteChoice& palette)
{
    facts.insert(QStringLiteral("palette"),
                 palette.path.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(palette.path));
    facts.insert(QStringLiteral("paletteReason"), paletteReasonText(palette));
}

} // namespace

int runInfo(const InfoOptions& o)
{
    Console console;
    State s;                            // with no temporary folder: a read writes nothing
    s.DefaultPalette = o.palettes.file; // the answer "default" among several
    ConsoleHost host(s, console, {true, o.onSeveral});
    PaletteCache palettes; // each index looked up once for the run

    QJsonArray pictures;
    bool anyShown = false;
    qsizetype failed = 0;
    for (const QString& file : o.files) {
        host.setSubject(file);
        // The facts are in the header: a large picture's pixels stay in its file.
        if (!OpenPicture(s, host, file, {.reading = PixelReading::AsWritten})) {
            ++failed;
            continue;
        }
        const std::optional<PaletteChoice> palette =
            o.tellsPalette ? paletteOf(s, host, o.palettes, palettes) : std::nullopt;
        if (o.json) {
            QJsonObject facts = factsObject(s, file);
            if (palette)
                addPalette(facts, *palette);
            pictures.append(facts);
        } else {
            writeText(stdout, (anyShown ? QStringLiteral("\n") : QString()) +
                                  factsBlock(pictureFacts(s)) +
                                  (palette ? paletteLine(*palette) : QString()));
        }
        anyShown = true;
    }
    if (o.json)
        writeBytes(stdout, QJsonDocument(pictures).toJson());
    return failed == 0 ? kEverythingDone : kSomeFilesFailed;
}

} // namespace brantel::cli
