#pragma once
// Puts edited pictures back into the game's format, one file at a time: each edited
// NAME.bmp or NAME.png (any bitmap or PNG the image reader takes) becomes OUT/NAME.bmp,
// rebuilt from the original game picture of that name. Originals are only read.

#include "host.h"
#include "palette_cache.h"
#include "platform/folder_listing.h"
#include "state.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace brantel {

struct ImportRequest {
    QString originalsDir;
    QString outDir;
    // With a palette folder each original's palette index chooses the palette there, as a
    // conversion does, and `palette` is the palette used when no file matches; without one
    // every picture takes `palette`.
    QString palette;
    QString paletteDir;
    bool searchSubfolders = false;
};

// Why nothing can be imported with these folders; empty when the run can start.
QString importRunProblem(const ImportRequest& request, const QStringList& editedFiles);

struct ImportOutcome {
    QString edited;
    QString written; // the file written; empty when the picture was refused
    QString reason;  // why it was refused
};

class ImportRun {
public:
    // `s` is the run's own state: the palette of each picture is loaded into it.
    ImportRun(State& s, Host& host, ImportRequest request);

    ImportOutcome importFile(const QString& editedFile);

private:
    std::optional<QByteArray> rebuild(const QString& originalPath, const QString& editedFile,
                                      QString& reason);
    bool loadPalette(const QString& originalPath, std::int32_t paletteIndex, QString& reason);

    State& m_state;
    Host& m_host;
    ImportRequest m_request;
    NamesIgnoringCase m_originals;
    QHash<QString, QString> m_written; // output file to the edited file it came from
    PaletteCache m_palettes;           // each palette found and read once for the run
};

} // namespace brantel
