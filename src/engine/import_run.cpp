#include "import_run.h"

#include "messages.h"
#include "palette_bitmap_decoder.h"
#include "palette_file.h"
#include "palette_finder.h"
#include "picture_import.h"
#include "platform/folder_listing.h"
#include "platform/whole_file.h"
#include "png_writer.h"
#include "vantor_decoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <limits>
#include <optional>

namespace brantel {

namespace {

// No game picture is larger: its stored size is a signed 32-bit number.
constexpr qint64 kLargestOriginal =
    qint64(std::numeric_limits<std::int32_t>::max()) + kVantorHeaderSize + kVantorTrailerSize;
// Nor is an edited bitmap of at most 32,767 x 32,767 pixels larger than twice its rows at
// 8 bits a pixel (run-length codes can make a file a little larger than its rows).
constexpr qint64 kLargestEditedBitmap =
    2 * bitmapRowLength(kLargestDimension) * kLargestDimension + kBitmapPixelOffset;

QString resolved(const QString& folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

// The palette look-up's messages become the picture's reason for refusal; its question
// (several matches) still goes to the user, and nothing of the windows around changes.
class PaletteMessages : public Host {
public:
    PaletteMessages(Host& host, QString& reason) : m_host(host), m_reason(reason) {}

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override
    {
        if (buttons != MessageButtons::Ok)
            return m_host.messageBox(text, title, buttons, icon);
        m_reason = text;
        return MessageAnswer::Ok;
    }
    void setBusy(bool busy) override { m_host.setBusy(busy); }
    ProgressSink* conversionProgress() override { return nullptr; }
    void updatePaletteWindow() override {}
    void fitPreviewWindow(int, int) override {}
    void setPaletteLabel(const QString&) override {}
    bool choosePalette(const QStringList& matches) override
    {
        return m_host.choosePalette(matches);
    }

private:
    Host& m_host;
    QString& m_reason;
};

QImage readWithImageReader(const QString& path, QString& reason)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        reason = messages::tr("The edited file %1 cannot be read as a picture: %2.")
                     .arg(path, reader.errorString());
    return image;
}

// A palette bitmap is read by the program's own bitmap reader, the one every other input
// goes through, so that the import sees the indices and colours a conversion of it would.
// A true-colour one holds colours only, which the image reader gives as well.
QImage readEditedBitmap(const QString& path, QString& reason)
{
    const FileReadResult file = readWholeFile(path, kLargestEditedBitmap);
    if (!file.ok) {
        reason = messages::pictureUnreadable(path, file.reason);
        return {};
    }
    const auto decoded = decodePaletteBitmap(file.bytes);
    if (const auto* problem = std::get_if<PictureProblem>(&decoded)) {
        if (*problem == PictureProblem::TrueColourBitmap)
            return readWithImageReader(path, reason);
        reason = messages::tr("The edited file %1 cannot be read as a picture: %2")
                     .arg(path, messages::pictureProblem(*problem));
        return {};
    }
    const PictureRecord& picture = std::get<PictureRecord>(decoded);
    return indexedImage(picture, true, picture.ColourTable);
}

QImage readEdited(const QString& path, QString& reason)
{
    // A named pipe or a device would be read without end, or hang the open itself.
    if (!QFileInfo(path).isFile()) {
        reason = messages::tr("The edited file %1 is not an ordinary file.").arg(path);
        return {};
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && sniffKind(file.peek(2)) == PictureKind::WindowsBitmap)
        return readEditedBitmap(path, reason);
    return readWithImageReader(path, reason);
}

QString severalCandidatesNote(qsizetype pixels)
{
    return messages::tr("Changed pixels whose colour more than one palette entry has, each of "
                        "which took the first of them: %1.")
        .arg(pixels);
}

} // namespace

QString importRunProblem(const ImportRequest& request, const QStringList& editedFiles)
{
    if (!QFileInfo(request.originalsDir).isDir())
        return messages::tr("The originals' directory %1 does not exist.")
            .arg(request.originalsDir);
    if (!QFileInfo(request.outDir).isDir())
        return messages::destinationMissing();
    const QString out = resolved(request.outDir);
    if (out == resolved(request.originalsDir))
        return messages::tr("The originals' and destination directories must be different.");
    for (const QString& file : editedFiles) {
        if (resolved(QFileInfo(file).absolutePath()) == out)
            return messages::tr("The edited pictures' and destination directories must be "
                                "different: %1 is in the destination.")
                .arg(file);
    }
    return {};
}

ImportRun::ImportRun(State& s, Host& host, ImportRequest request)
    : m_state(s), m_host(host), m_request(std::move(request)),
      m_originals(m_request.originalsDir + u'/')
{
    m_state.PaletteDir = m_request.paletteDir;
    m_state.Search = m_request.searchSubfolders;
    m_state.DefaultPalette = m_request.palette;
}

PreparedImport ImportRun::prepare(const QString& editedFile)
{
    PreparedImport prepared{editedFile, {}, std::nullopt, {}};
    const QString wanted = QFileInfo(editedFile).completeBaseName() + QStringLiteral(".bmp");
    const QString originalName = m_originals.find(wanted);
    if (originalName.isEmpty()) {
        prepared.reason =
            messages::tr("There is no original %1.").arg(m_request.originalsDir + u'/' + wanted);
        return prepared;
    }
    prepared.target = m_request.outDir + u'/' + originalName;
    prepared.rebuilt =
        rebuild(m_request.originalsDir + u'/' + originalName, editedFile, prepared.reason);
    return prepared;
}

ImportOutcome ImportRun::importFile(const QString& editedFile)
{
    return m_writes.write(prepare(editedFile));
}

ImportOutcome ImportWrites::write(PreparedImport&& prepared)
{
    ImportOutcome outcome{prepared.edited, {}, std::move(prepared.reason), {}};
    const QString& target = prepared.target;
    if (const auto earlier = m_written.constFind(target); earlier != m_written.cend()) {
        outcome.reason =
            messages::tr("Not imported: the earlier %1 already goes to %2.").arg(*earlier, target);
        return outcome;
    }
    if (!prepared.rebuilt)
        return outcome;
    const FileWriteResult result = writeWholeFile(target, prepared.rebuilt->bytes);
    if (!result.ok) {
        outcome.reason = messages::fileNotWritten(result);
        return outcome;
    }
    m_written.insert(target, prepared.edited);
    outcome.written = target;
    if (prepared.rebuilt->severalCandidates > 0)
        outcome.note = severalCandidatesNote(prepared.rebuilt->severalCandidates);
    return outcome;
}

std::optional<RebuiltPicture> ImportRun::rebuild(const QString& originalPath,
                                                 const QString& editedFile, QString& reason)
{
    const FileReadResult original = readWholeFile(originalPath, kLargestOriginal);
    if (!original.ok) {
        reason = messages::pictureUnreadable(originalPath, original.reason);
        return std::nullopt;
    }
    const auto layout = gamePictureLayout(original.bytes);
    if (const auto* refused = std::get_if<ImportRefusal>(&layout)) {
        reason = importRefusalText(*refused, originalPath, {}, {});
        return std::nullopt;
    }
    const QImage edited = readEdited(editedFile, reason);
    if (edited.isNull() ||
        !loadPalette(originalPath, std::get<GamePictureLayout>(layout).paletteIndex, reason))
        return std::nullopt;
    auto result = rebuildGamePicture(original.bytes, edited, m_state.PaletteTable);
    if (const auto* refused = std::get_if<ImportRefusal>(&result)) {
        reason =
            importRefusalText(*refused, originalPath, m_state.PalettePath, m_request.paletteChoice);
        return std::nullopt;
    }
    return std::get<RebuiltPicture>(std::move(result));
}

// The palette a conversion of the original would use, loaded into the run's state, which
// names the original as its picture for a choice among several palettes to show.
bool ImportRun::loadPalette(const QString& originalPath, std::int32_t paletteIndex, QString& reason)
{
    PaletteMessages host(m_host, reason);
    if (m_request.paletteDir.isEmpty()) {
        m_state.PalettePath = m_request.palette;
        return applyPalette(m_state, host, m_palettes.read(m_request.palette));
    }
    m_state.BitmapHeader.PaletteIndex = paletteIndex;
    const QFileInfo original(originalPath);
    m_state.PictureFolder = original.path();
    m_state.PictureFile = original.fileName();
    return FindPalette(m_state, host, &m_palettes).ok;
}

} // namespace brantel
