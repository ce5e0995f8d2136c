#include "convert_command.h"

#include "batch_progress.h"
#include "console.h"
#include "console_host.h"
#include "engine/bitmap_writer.h"
#include "engine/messages.h"
#include "engine/palette_file.h"
#include "engine/palette_finder.h"
#include "engine/picture_reader.h"
#include "exit_code.h"
#include "platform/settings_store.h"
#include "platform/temp_folder.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>

namespace brantel::cli {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Convert", text);
}

QStringView folderOf(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringView(u".") : path.first(std::max<qsizetype>(slash, 1));
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Where the files come from, as far as the run cares.
struct InputFolders {
    QString fileInOutput; // the first file whose folder, resolved, is the output folder
    bool several = false; // more than one folder as given, so file names may repeat
};

// Each folder is resolved once, and a batch mostly lists the files of one folder together.
InputFolders inspectFolders(const QStringList& files, const QString& outDir)
{
    const QString output = QFileInfo(outDir).canonicalFilePath();
    InputFolders result;
    QHash<QString, bool> isOutput;
    QStringView previous;
    for (const QString& file : files) {
        const QStringView folder = folderOf(file);
        if (!previous.isNull() && folder == previous)
            continue;
        result.several = result.several || !previous.isNull();
        previous = folder;
        const QString key = folder.toString();
        auto known = isOutput.constFind(key);
        if (known == isOutput.cend())
            known = isOutput.insert(key, QFileInfo(key).canonicalFilePath() == output);
        if (*known) {
            result.fileInOutput = file;
            break;
        }
    }
    return result;
}

// The palette of a run without automatic selection. A Windows bitmap brings its own
// colours into the palette table; the pictures after it get this palette again.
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
    Batch(State& s, ConsoleHost& host, Console& console, const ConvertOptions& options,
          bool namesMayRepeat)
        : m_state(s), m_host(host), m_console(console), m_options(options),
          m_namesMayRepeat(namesMayRepeat)
    {}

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
        if (m_namesMayRepeat && !claimName(name)) {
            m_console.problem(file, tr("Not converted: the earlier %1 already goes to %2/%3.")
                                        .arg(firstWithName(name), m_options.outDir, name));
            return false;
        }
        if (!OpenPicture(m_state, m_host, file))
            return false;
        const bool written = writePicture(name);
        forgetPicture();
        return written;
    }

private:
    bool writePicture(const QString& name)
    {
        // Nobody sees a palette message here, so a picture whose palette did not load
        // must not be written in the colours of the picture before.
        if (choosesPalettes() && !FindPalette(m_state, m_host))
            return false;
        const FileWriteResult written =
            WriteBitmap(m_state, m_host, m_options.outDir + u'/' + name);
        if (!written.ok)
            brantel::messages::reportWriteFailure(m_host, written);
        return written.ok;
    }

    // Its memory serves the next picture, and the colours a Windows bitmap brought give
    // way to the run's palette again.
    void forgetPicture()
    {
        m_state.BitmapHeader.PixelData.clear();
        if (m_runPalette && m_state.IsWindowsBitmap)
            m_runPalette->restore(m_state);
    }

    // Each output name belongs to the first file that has it, so that no bitmap of the
    // run is replaced by another one of the same name. Files of one folder cannot repeat a name.
    bool claimName(const QString& name)
    {
        const qsizetype before = m_names.size();
        m_names.insert(name);
        return m_names.size() > before;
    }

    QString firstWithName(const QString& name) const
    {
        for (const QString& file : m_options.files) {
            if (fileNameOf(file) == name)
                return file;
        }
        return {};
    }

    State& m_state;
    ConsoleHost& m_host;
    Console& m_console;
    const ConvertOptions& m_options;
    std::optional<RunPalette> m_runPalette;
    const bool m_namesMayRepeat;
    QSet<QString> m_names; // the output names taken so far
};

// What makes the run impossible before any file is touched; nothing when it cannot run.
std::optional<InputFolders> checkRun(const ConvertOptions& o, const QString& defaultPalette,
                                     Console& console)
{
    if (!QFileInfo(o.outDir).isDir()) {
        console.problem(o.outDir, messages::destinationMissing());
        return std::nullopt;
    }
    InputFolders folders = inspectFolders(o.files, o.outDir);
    if (!folders.fileInOutput.isEmpty()) {
        console.problem(folders.fileInOutput, messages::foldersEqual());
        return std::nullopt;
    }
    if (o.paletteDir.isEmpty() && defaultPalette.isEmpty()) {
        console.problem(QStringLiteral("brantel-cli"),
                        tr("No palette: give --palette FILE or --palette-dir DIR, or choose a "
                           "default palette in the desktop program."));
        return std::nullopt;
    }
    return folders;
}

} // namespace

int runConvert(const ConvertOptions& o)
{
    Console console(!o.quiet);
    const QString defaultPalette =
        o.palette.isEmpty() ? SettingsStore().text(Setting::Palette, {}) : o.palette;
    const std::optional<InputFolders> folders = checkRun(o, defaultPalette, console);
    if (!folders)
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
    Batch batch(s, host, console, o, folders->several);
    if (!batch.choosesPalettes() && !batch.loadRunPalette())
        return kSomeFilesFailed;

    std::optional<BatchProgress> progress;
    if (console.showsStatus()) {
        progress.emplace(console, o.files.size());
        host.setProgress(&*progress);
    }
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
