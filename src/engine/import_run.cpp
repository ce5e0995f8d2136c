/*
 * Rebuilds a game picture from an edited copy and the original of the same base name: the original
 * gives size, layout and palette index, the edited file gives pixels. prepare does this in memory
 * and leaves bytes or a reason in a PreparedImport; ImportWrites::write then puts the bytes on
 * disk and reports the outcome. Each rebuild loads its palette into the run's State, so runs that
 * prepare at the same time need a State each, while one ImportWrites has to receive their results
 * to notice two edits bound for one output.
 */
#include "import_run.h"

#include "edited_picture.h"
#include "input_guard.h"
#include "messages.h"
#include "palette_file.h"
#include "palette_finder.h"
#include "palette_policy.h"
#include "picture_import.h"
#include "platform/folder_listing.h"
#include "platform/whole_file.h"
#include "vantor_decoder.h"

#include <QFileInfo>

#include <limits>
#include <new>
#include <optional>

namespace brantel {

namespace {

// No game picture is larger: its stored size is a signed 32-bit number.
constexpr qint64 kLargestOriginal =
    qint64(std::numeric_limits<std::int32_t>::max()) + kVantorHeaderSize + kVantorTrailerSize;

// canonicalFilePath follows links and gives an empty string for a path that does not exist, so two
// missing folders would compare equal.
QString resolved(const QString& folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

// Both folders are known to exist before their resolved paths are compared, so neither comparison
// below rests on an empty path.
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
        // An edited file in a missing folder resolves to an empty string, which differs from out;
        // such a file fails later, on its own.
        if (resolved(QFileInfo(file).absolutePath()) == out)
            return messages::tr("The edited pictures' and destination directories must be "
                                "different: %1 is in the destination.")
                .arg(file);
    }
    return {};
}

// The request is moved into m_request first, so the members declared after it must read m_request,
// not the emptied parameter.
ImportRun::ImportRun(State& s, Host& host, ImportRequest request, const QStringList& editedFiles)
    : m_state(s), m_host(host), m_request(std::move(request)),
      m_originals(m_request.originalsDir + u'/'), m_writes(m_request.originalsDir, editedFiles)
{
    // What the answer "the default palette" among several files takes.
    m_state.DefaultPalette = m_request.palettes.file;
}

PreparedImport ImportRun::prepare(const QString& editedFile)
{
    PreparedImport prepared{editedFile, {}, std::nullopt, {}};
    // Only the last suffix is dropped: both a.b.png and a.b.bmp look for a.b.bmp.
    const QString wanted = QFileInfo(editedFile).completeBaseName() + QStringLiteral(".bmp");
    const QString originalName = m_originals.find(wanted);
    if (originalName.isEmpty()) {
        prepared.reason =
            messages::tr("There is no original %1.").arg(m_request.originalsDir + u'/' + wanted);
        return prepared;
    }
    // The output takes its name from the lookup's result, not from the edited file.
    prepared.target = m_request.outDir + u'/' + originalName;
    // A picture too large for the memory there is fails alone.
    try {
        prepared.rebuilt =
            rebuild(m_request.originalsDir + u'/' + originalName, editedFile, prepared.reason);
    } catch (const std::bad_alloc&) {
        // The exception left rebuilt empty, so write will pass this reason on and touch no file.
        prepared.reason = messages::tr("Not imported: %1.").arg(messages::notEnoughMemory());
    }
    return prepared;
}

ImportOutcome ImportRun::importFile(const QString& editedFile)
{
    return m_writes.write(prepare(editedFile));
}

ImportWrites::ImportWrites(const QString& originalsDir, const QStringList& editedFiles)
    : m_inputs(editedFiles, {originalsDir})
{}

// Duplicates are looked up first: after NAME.bmp has been written, NAME.png is refused because its
// target is the same. A picture without an original has an empty target, which is never recorded,
// so it gets past this check with its own reason.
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
    // A refusal has the same type as a failed write, so both are reported by the one branch below.
    const std::optional<FileWriteResult> refused = refusedAsInput(m_inputs, target);
    const FileWriteResult result =
        refused ? *refused : writeWholeFile(target, prepared.rebuilt->bytes);
    if (!result.ok) {
        outcome.reason = messages::fileNotWritten(result);
        return outcome;
    }
    // Recorded only after a successful write, so a failed one leaves the output free for a later
    // edited file.
    m_written.insert(target, prepared.edited);
    outcome.written = target;
    if (const qsizetype several = prepared.rebuilt->severalCandidates; several > 0)
        outcome.note = messages::tr("Changed pixels whose colour more than one palette entry "
                                    "has, each of which took the first of them: %1.")
                           .arg(several);
    return outcome;
}

// Each step fills reason before giving up. The original is read first because the edited picture
// is checked against its size.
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
        // No palette has been loaded for this picture yet, so there is no path or choice to name.
        reason = importRefusalText(*refused, originalPath, {}, {});
        return std::nullopt;
    }
    const GamePictureLayout& game = std::get<GamePictureLayout>(layout);
    const QImage edited =
        readEditedPicture(editedFile, QSize(game.width, game.height), originalPath, reason);
    // The short circuit matters: an edited picture that cannot be read never leads to a question
    // about palettes.
    if (edited.isNull() || !loadPalette(originalPath, game.paletteIndex, reason))
        return std::nullopt;
    auto result = rebuildGamePicture(original.bytes, edited, m_state.PaletteTable);
    if (const auto* refused = std::get_if<ImportRefusal>(&result)) {
        reason =
            importRefusalText(*refused, originalPath, m_state.PalettePath, m_request.paletteChoice);
        return std::nullopt;
    }
    return std::get<RebuiltPicture>(std::move(result));
}

// The palette a conversion of the original would use, loaded into the run's state; what
// keeps it from loading is the picture's reason for refusal. The state names the original
// as its picture for a choice among several palettes to show.
bool ImportRun::loadPalette(const QString& originalPath, std::int32_t paletteIndex, QString& reason)
{
    // These fields are set before choosePalette because the host may be asked through this same
    // state.
    m_state.BitmapHeader.PaletteIndex = paletteIndex;
    const QFileInfo original(originalPath);
    m_state.PictureFolder = original.path();
    m_state.PictureFile = original.fileName();
    const auto chosen = choosePalette(m_request.palettes, paletteIndex, false,
                                      askingHost(m_state, m_host), &m_palettes);
    if (const auto* problem = std::get_if<QString>(&chosen)) {
        reason = *problem;
        return false;
    }
    // Stored before the read, and used by rebuild to name the palette when the pixels are refused.
    m_state.PalettePath = std::get<PaletteChoice>(chosen).path;
    const PaletteRead read = m_palettes.read(m_state.PalettePath);
    if (const auto* problem = std::get_if<QString>(&read)) {
        reason = *problem;
        return false;
    }
    // Replaced only after a good read. On failure the previous picture's entries remain, so
    // rebuild must stop on false.
    m_state.PaletteTable = std::get<PaletteFileContents>(read).entries;
    return true;
}

} // namespace brantel
