#pragma once
// Puts edited pictures back into the game's format, one file at a time: each edited
// NAME.bmp (any palette bitmap) or NAME.png (any PNG the image reader takes) becomes OUT/NAME.bmp,
// rebuilt from the original game picture of that name. Originals are only read.

#include "host.h"
#include "palette_cache.h"
#include "palette_policy.h"
#include "picture_import.h"
#include "platform/file_identity.h"
#include "platform/folder_listing.h"
#include "state.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace brantel {

struct ImportRequest {
    QString originalsDir;
    QString outDir;
    // With a palette folder each original's palette index chooses the palette there, as a
    // conversion does, and the file is the palette used when no file matches; without one
    // every picture takes the file.
    PaletteSource palettes;
    // How the user of this front end chooses a palette, for a picture that seems to have
    // been converted with another one.
    QString paletteChoice;
};

// Why nothing can be imported with these folders; empty when the run can start.
QString importRunProblem(const ImportRequest& request, const QStringList& editedFiles);

struct ImportOutcome {
    QString edited;
    QString written; // the file written; empty when the picture was refused
    QString reason;  // why it was refused
    QString note;    // what the user may want to check in a picture that was written
};

// An edited file rebuilt but not yet written: where it goes, and its bytes or why not.
struct PreparedImport {
    QString edited;
    QString target; // empty when there is no original
    std::optional<RebuiltPicture> rebuilt;
    QString reason;
};

// Writes a run's prepared imports in the order of the edited files; an output that an
// earlier file already went to is not written again.
class ImportWrites {
public:
    // No output replaces an original, or one of `editedFiles`.
    ImportWrites(const QString& originalsDir, const QStringList& editedFiles);

    ImportOutcome write(PreparedImport&& prepared);

private:
    QHash<QString, QString> m_written; // output file to the edited file it came from
    InputFiles m_inputs;
};

class ImportRun {
public:
    // `s` is the run's own state: the palette of each picture is loaded into it.
    // `editedFiles` are those the run imports, which, like every original, it never writes.
    ImportRun(State& s, Host& host, ImportRequest request, const QStringList& editedFiles);

    // Rebuilds the picture and writes it.
    ImportOutcome importFile(const QString& editedFile);
    // Rebuilds only: the part the workers of a run do at the same time, each with a run of
    // its own, while one ImportWrites writes their results in order.
    PreparedImport prepare(const QString& editedFile);

private:
    std::optional<RebuiltPicture> rebuild(const QString& originalPath, const QString& editedFile,
                                          QString& reason);
    bool loadPalette(const QString& originalPath, std::int32_t paletteIndex, QString& reason);

    State& m_state;
    Host& m_host;
    ImportRequest m_request;
    NamesIgnoringCase m_originals;
    ImportWrites m_writes;
    PaletteCache m_palettes; // each palette found and read once for the run
};

} // namespace brantel
