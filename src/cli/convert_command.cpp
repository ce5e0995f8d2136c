#include "convert_command.h"

#include "batch_progress.h"
#include "cli_messages.h"
#include "console.h"
#include "console_host.h"
#include "engine/bitmap_writer.h"
#include "engine/messages.h"
#include "engine/palette_file.h"
#include "engine/palette_finder.h"
#include "engine/picture_reader.h"
#include "exit_code.h"
#include "platform/temp_folder.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <optional>

namespace brantel::cli {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Convert", text);
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringLiteral(".") : path.left(std::max<qsizetype>(slash, 1));
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The first file whose folder is the output folder once links and relative paths are
// resolved; empty when there is none. A batch mostly shares one folder, so each folder
// is resolved once.
QString fileInOutputFolder(const QStringList& files, const QString& outDir)
{
    const QString output = QFileInfo(outDir).canonicalFilePath();
    QHash<QString, bool> isOutput;
    for (const QString& file : files) {
        const QString folder = folderOf(file);
        auto known = isOutput.constFind(folder);
        if (known == isOutput.cend())
            known = isOutput.insert(folder, QFileInfo(folder).canonicalFilePath() == output);
        if (*known)
            return file;
    }
    return {};
}

// The desktop program's default palette setting.
QString defaultPaletteSetting()
{
    const QSettings settings(QStringLiteral("Brantel"), QStringLiteral("Brantel"));
    return settings.value(QStringLiteral("Settings/Palette")).toString();
}

// The palette of a run without automatic selection. A Windows bitmap brings its own
// colours into the palette table, so every picture starts from this palette again.
struct RunPalette {
    QString path;
    QByteArray header;
    Palette table{};

    void restore(State& s) const
    {
        s.PalettePath = path;
        s.PaletteHeader = header;
        s.PaletteTable = table;
    }
};

class Batch {
public:
    Batch(State& s, ConsoleHost& host, Console& console, const ConvertOptions& options)
        : m_state(s), m_host(host), m_console(console), m_options(options)
    {
    }

    void expect(qsizetype fileCount) { m_written.reserve(fileCount); }

    bool choosesPalettes() const { return !m_options.paletteDir.isEmpty(); }

    // Loads the palette that colours every picture of the run.
    bool loadRunPalette()
    {
        m_host.setSubject(m_state.DefaultPalette);
        m_state.PalettePath = m_state.DefaultPalette;
        if (!LoadPalette(m_state, m_host))
            return false;
        m_runPalette = RunPalette{m_state.PalettePath, m_state.PaletteHeader, m_state.PaletteTable};
        return true;
    }

    // Returns whether the bitmap was written.
    bool convert(const QString& file)
    {
        m_host.setSubject(file);
        const QString name = fileNameOf(file);
        if (const auto earlier = m_written.constFind(name); earlier != m_written.cend()) {
            m_console.problem(file, tr("Not converted: %1/%2 was already written from %3.")
                                        .arg(m_options.outDir, name, *earlier));
            return false;
        }
        if (m_runPalette)
            m_runPalette->restore(m_state);
        if (!OpenPicture(m_state, m_host, file))
            return false;
        // Nobody sees a palette message here, so a picture whose palette did not load
        // must not be written in the colours of the picture before.
        if (choosesPalettes() && !FindPalette(m_state, m_host))
            return false;
        const FileWriteResult written =
            WriteBitmap(m_state, m_host, m_options.outDir + u'/' + name);
        // The picture is not needed again; freed now, its memory serves the next one.
        m_state.BitmapHeader.PixelData.clear();
        if (!written.ok) {
            brantel::messages::reportWriteFailure(m_host, written);
            return false;
        }
        m_written.insert(name, file);
        return true;
    }

private:
    State& m_state;
    ConsoleHost& m_host;
    Console& m_console;
    const ConvertOptions& m_options;
    std::optional<RunPalette> m_runPalette;
    QHash<QString, QString> m_written; // output name: the file it was written from
};

// What makes the run impossible before any file is touched; false when it cannot run.
bool checkRun(const ConvertOptions& o, const QString& defaultPalette, Console& console)
{
    if (!QFileInfo(o.outDir).isDir()) {
        console.problem(o.outDir, messages::destinationMissing());
        return false;
    }
    if (const QString file = fileInOutputFolder(o.files, o.outDir); !file.isEmpty()) {
        console.problem(file, messages::sameFolders());
        return false;
    }
    if (o.paletteDir.isEmpty() && defaultPalette.isEmpty()) {
        console.problem(QStringLiteral("brantel-cli"),
                        tr("No palette: give --palette FILE or --palette-dir DIR, or choose a "
                           "default palette in the desktop program."));
        return false;
    }
    return true;
}

} // namespace

int runConvert(const ConvertOptions& o)
{
    Console console(!o.quiet);
    const QString defaultPalette = o.palette.isEmpty() ? defaultPaletteSetting() : o.palette;
    if (!checkRun(o, defaultPalette, console))
        return kUsageError;

    // A Windows bitmap's colours are kept in the temporary palette file.
    const PrivateTempFolder temp;
    if (!temp.isValid()) {
        console.problem(temp.path(), temp.errorString());
        return kSomeFilesFailed;
    }
    State s;
    s.TempFolder = temp.path();
    s.DefaultPalette = defaultPalette;
    s.PaletteDir = o.paletteDir;
    s.Search = o.searchSubfolders;
    ConsoleHost host(s, console, {o.allowWindowsBitmaps, o.onSeveral});
    Batch batch(s, host, console, o);
    if (!batch.choosesPalettes() && !batch.loadRunPalette())
        return kSomeFilesFailed;

    std::optional<BatchProgress> progress;
    if (console.showsStatus()) {
        progress.emplace(console, o.files.size());
        host.setProgress(&*progress);
    }
    batch.expect(o.files.size());
    qsizetype failed = 0;
    for (const QString& file : o.files) {
        if (!batch.convert(file))
            ++failed;
        if (progress)
            progress->fileDone();
    }
    return failed == 0 ? kEverythingDone : kSomeFilesFailed;
}

} // namespace brantel::cli
