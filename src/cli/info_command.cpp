#include "info_command.h"

#include "console.h"
#include "console_host.h"
#include "engine/picture_facts.h"
#include "engine/picture_reader.h"
#include "engine/shown_text.h"
#include "exit_code.h"
#include "platform/temp_folder.h"
#include "stream_output.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

namespace brantel::cli {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Info", text);
}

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

} // namespace

int runInfo(const InfoOptions& o)
{
    Console console;
    // Opening a Windows bitmap keeps its colours in the temporary palette file.
    const PrivateTempFolder temp;
    if (!temp.isValid()) {
        console.problem(temp.path(), temp.errorString());
        return kSomeFilesFailed;
    }
    State s;
    s.TempFolder = temp.path();
    ConsoleHost host(s, console, {.openWindowsBitmaps = true});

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
        if (o.json)
            pictures.append(factsObject(s, file));
        else
            writeText(stdout,
                      (anyShown ? QStringLiteral("\n") : QString()) + factsBlock(pictureFacts(s)));
        anyShown = true;
    }
    if (o.json)
        writeBytes(stdout, QJsonDocument(pictures).toJson());
    return failed == 0 ? kEverythingDone : kSomeFilesFailed;
}

} // namespace brantel::cli
