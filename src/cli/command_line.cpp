/*
 * Turns the program's arguments into the run of one command and returns its exit code.
 * runCommandLine answers the general help and the version itself, then looks up one word, or two
 * after "palette", in the list of commands(). runCommand has the entry declare its options on a
 * fresh parser, parses the remaining arguments and calls the entry's run function, which fills an
 * options struct and passes it on. requireUsage reports a command line that does not fit by
 * throwing to runCommand, so it has to be called from inside a run function. Help is built from
 * the same list and declarations.
 */
#include "command_line.h"

#include "default_palette.h"
#include "engine/shown_text.h"
#include "exit_code.h"
#include "palette_command.h"
#include "platform/console_facts.h"
#include "platform/program_version.h"
#include "stream_output.h"
#include "translated_text.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>
#include <functional>

namespace brantel::cli {

namespace {

QCommandLineOption helpOption()
{
    return {{QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help.")};
}

// The value name makes the option take a value. The parser has no notion of a required option, so
// each run function checks for an empty value itself.
QCommandLineOption outDirOption(const QString& what)
{
    return {{QStringLiteral("o"), QStringLiteral("output")}, what, QStringLiteral("OUTDIR")};
}

// One command: its options, how they are read, and what runs with them.
struct Command {
    // One word, or two joined by a single space as in "palette info": runCommandLine compares it
    // whole, and helpOf selects by its beginning.
    QString name;
    QString summary;
    // Called for a run and again, on another parser, when help is printed, so it should do nothing
    // but add to the parser it is given.
    std::function<void(QCommandLineParser&)> declare;
    // Reads the parsed options and runs; a usage error is thrown before anything is done.
    std::function<int(const QCommandLineParser&)> run;
};

// What requireUsage() throws: why the command line does not fit.
struct UsageError {
    // A whole sentence with its full stop, because usageError puts "See brantel-cli --help." right
    // after it.
    QString problem;
};

// --palette, --palette-dir, --search-subfolders and --on-several, as convert, import and info
// have them.
void addPaletteChoiceOptions(QCommandLineParser& p, const QString& palette,
                             const QString& paletteDir)
{
    // `palette` is continued by the text about the default, so callers pass it without a full
    // stop; `paletteDir` stands alone and brings its own.
    p.addOption({QStringLiteral("palette"),
                 palette + tr(" (default: the desktop program's default palette). With "
                              "--palette-dir, the palette used when no file matches a "
                              "picture's palette index."),
                 QStringLiteral("FILE")});
    p.addOption({QStringLiteral("palette-dir"), paletteDir, QStringLiteral("DIR")});
    p.addOption({QStringLiteral("search-subfolders"),
                 tr("With --palette-dir, also looks in DIR's immediate sub-folders.")});
    p.addOption({QStringLiteral("on-several"),
                 tr("When several palette files match: use the first match, or the default "
                    "palette (default: first, with a note)."),
                 QStringLiteral("first|default")});
}

// `what` is the start of a sentence that goes on with the default, so it has no full stop either.
QCommandLineOption jobsOption(const QString& what)
{
    return {{QStringLiteral("j"), QStringLiteral("jobs")},
            what + tr(" (default: the number of processors the tool may use). The files "
                      "written and the messages do not depend on N."),
            QStringLiteral("N")};
}

void declareConvert(QCommandLineParser& p)
{
    p.setApplicationDescription(
        tr("Converts pictures into 8-bit Windows bitmaps of the same file names in OUTDIR."));
    p.addOption(outDirOption(tr("The folder the bitmaps are written to (required; it must exist "
                                "and differ from the pictures' folders).")));
    addPaletteChoiceOptions(
        p, tr("The palette file to colour the pictures with"),
        tr("Chooses each picture's palette automatically: the file <index>.pal in DIR."));
    p.addOption({QStringLiteral("allow-windows-bitmaps"),
                 tr("Also converts standard Windows bitmaps among the files, in their own "
                    "colours; without it they are refused.")});
    p.addOption({QStringLiteral("quiet"), tr("Shows no progress line.")});
    p.addOption({{QStringLiteral("r"), QStringLiteral("recursive")},
                 tr("Converts every picture below the folders given, at any depth, into the "
                    "same path below OUTDIR, making the sub-folders.")});
    p.addOption(jobsOption(tr("Converts N pictures at the same time")));
    p.addOption({QStringLiteral("format"),
                 tr("Writes 8-bit Windows bitmaps, or 8-bit palette PNGs named <name>.png "
                    "(default: bmp)."),
                 QStringLiteral("bmp|png")});
    // Positional arguments are declared for the help text only; the parser accepts any number of
    // them, and runConvertWith checks that there is at least one.
    p.addPositionalArgument(QStringLiteral("FILE"),
                            tr("The pictures to convert (with --recursive, folders of them)."),
                            QStringLiteral("FILE..."));
}

int jobCount(const QCommandLineParser& p)
{
    if (!p.isSet(QStringLiteral("jobs")))
        return usableProcessors();
    bool ok = false;
    const int jobs = p.value(QStringLiteral("jobs")).toInt(&ok);
    // toInt clears ok for text such as "4x" and for numbers too large for an int; "0" and "-2" do
    // parse and are refused by the lower bound.
    requireUsage(ok && jobs >= 1, tr("-j takes a whole number of 1 or more."));
    return jobs;
}

OnSeveral onSeveralChoice(const QCommandLineParser& p)
{
    if (!p.isSet(QStringLiteral("on-several")))
        return OnSeveral::NotGiven;
    const QString value = p.value(QStringLiteral("on-several"));
    // The comparison is exact, so "First" is refused, and so is an empty value. After this check,
    // anything that is not "first" must be "default".
    requireUsage(value == QLatin1String("first") || value == QLatin1String("default"),
                 tr("--on-several takes first or default."));
    return value == QLatin1String("first") ? OnSeveral::First : OnSeveral::Default;
}

// The palette options; the desktop program's default palette is looked up only for a
// command line that fits. A picture of palette index 0 takes the palette given, as one whose
// index no file matches: a run keeps no colours of a Windows bitmap for the pictures after it.
template <typename Options> void readPaletteChoice(const QCommandLineParser& p, Options& o)
{
    // Options can be any struct with the members onSeveral and palettes; the ones for convert,
    // import and info fit.
    o.onSeveral = onSeveralChoice(p);
    o.palettes.folder = p.value(QStringLiteral("palette-dir"));
    o.palettes.searchSubfolders = p.isSet(QStringLiteral("search-subfolders"));
    // Both options only refine the search in a folder, so without one they are refused instead of
    // being ignored. An empty --palette-dir value counts as no folder: "--palette-dir=
    // --on-several first" is a usage error.
    requireUsage(!o.palettes.folder.isEmpty() ||
                     (!o.palettes.searchSubfolders && o.onSeveral == OnSeveral::NotGiven),
                 tr("--search-subfolders and --on-several need --palette-dir."));
    // An empty value is treated like a missing option and takes the desktop default.
    // o.palettes.file therefore no longer tells whether the user named a palette; code that needs
    // to know must ask the parser, as runInfoWith does.
    const QString palette = p.value(QStringLiteral("palette"));
    o.palettes.file = palette.isEmpty() ? desktopDefaultPalette() : palette;
}

int runConvertWith(const QCommandLineParser& p)
{
    ConvertOptions o;
    o.outDir = p.value(QStringLiteral("output"));
    o.files = p.positionalArguments();
    // The checks run in this order and the first that fails is the one reported, so a bare
    // "convert" complains about OUTDIR and not about the files.
    requireUsage(!o.outDir.isEmpty(), tr("convert needs -o OUTDIR."));
    requireUsage(!o.files.isEmpty(), tr("convert needs at least one FILE."));
    o.jobs = jobCount(p);
    const QString format = p.value(QStringLiteral("format"));
    o.png = format == QLatin1String("png");
    // A missing or empty format means bmp and leaves o.png false. Names are matched exactly, so
    // "PNG" is a usage error.
    requireUsage(o.png || format.isEmpty() || format == QLatin1String("bmp"),
                 tr("--format takes bmp or png."));
    readPaletteChoice(p, o);
    o.allowWindowsBitmaps = p.isSet(QStringLiteral("allow-windows-bitmaps"));
    o.quiet = p.isSet(QStringLiteral("quiet"));
    o.recursive = p.isSet(QStringLiteral("recursive"));
    return runConvert(o);
}

void declareImport(QCommandLineParser& p)
{
    p.setApplicationDescription(
        tr("Puts edited pictures back into the game's format: each EDITED file NAME.bmp or "
           "NAME.png becomes OUTDIR/NAME.bmp, the original DIR/NAME.bmp with the edited "
           "pixels. Every other byte of the original is kept; originals are never written."));
    p.addOption({QStringLiteral("originals"),
                 tr("The folder of the original game pictures (required)."),
                 QStringLiteral("DIR")});
    p.addOption(outDirOption(tr("The folder the game pictures are written to (required; it must "
                                "exist and differ from the originals' and the edited files' "
                                "folders).")));
    addPaletteChoiceOptions(
        p, tr("The palette the pictures were converted with"),
        tr("Takes each picture's palette as a conversion chooses it: the file <index>.pal in "
           "DIR, for the index the original carries."));
    p.addOption(jobsOption(tr("Puts N pictures back at the same time")));
    p.addPositionalArgument(QStringLiteral("EDITED"), tr("The edited pictures."),
                            QStringLiteral("EDITED..."));
}

int runImportWith(const QCommandLineParser& p)
{
    ImportOptions o;
    o.originalsDir = p.value(QStringLiteral("originals"));
    o.outDir = p.value(QStringLiteral("output"));
    o.files = p.positionalArguments();
    // The required values are checked before readPaletteChoice, which may look up the desktop
    // program's default palette.
    requireUsage(!o.originalsDir.isEmpty(), tr("import needs --originals DIR."));
    requireUsage(!o.outDir.isEmpty(), tr("import needs -o OUTDIR."));
    requireUsage(!o.files.isEmpty(), tr("import needs at least one EDITED file."));
    o.jobs = jobCount(p);
    readPaletteChoice(p, o);
    return runImport(o);
}

void declareInfo(QCommandLineParser& p)
{
    p.setApplicationDescription(tr("Shows what the information window shows about each picture: "
                                   "its format, dimensions, file name, size and palette index; "
                                   "with palette options, also the palette convert would colour "
                                   "it with, and why."));
    p.addOption({QStringLiteral("json"), tr("Writes the facts as a JSON array, one object a "
                                            "picture.")});
    addPaletteChoiceOptions(
        p, tr("Also tells the palette convert would colour each picture with, and why"),
        tr("Also tells the palette convert would choose for each picture's index: the file "
           "<index>.pal in DIR."));
    p.addPositionalArgument(QStringLiteral("FILE"), tr("The pictures to describe."),
                            QStringLiteral("FILE..."));
}

int runInfoWith(const QCommandLineParser& p)
{
    InfoOptions o;
    o.files = p.positionalArguments();
    requireUsage(!o.files.isEmpty(), tr("info needs at least one FILE."));
    readPaletteChoice(p, o);
    o.json = p.isSet(QStringLiteral("json"));
    // Asks the parser and not o.palettes.file, which readPaletteChoice has already filled with the
    // desktop default. Testing that member would tell about palettes even when the user gave no
    // palette option.
    o.tellsPalette = !p.value(QStringLiteral("palette")).isEmpty() || !o.palettes.folder.isEmpty();
    return runInfo(o);
}

void declareExtract(QCommandLineParser& p)
{
    p.setApplicationDescription(tr("Writes every palette of a palette list as <index>.pal in "
                                   "OUTDIR."));
    p.addOption(outDirOption(tr("The folder the palette files are written to (required; it must "
                                "exist).")));
    p.addOption({QStringLiteral("add-list-name"),
                 tr("Writes into OUTDIR/<list name>/, created when missing.")});
    // Here --palette names the source of a header and not colours for pictures, which is why this
    // command declares its own option instead of calling addPaletteChoiceOptions.
    p.addOption({QStringLiteral("palette"),
                 tr("The palette file whose 24-byte header the written files carry (default: a "
                    "standard RIFF palette header)."),
                 QStringLiteral("FILE")});
    p.addPositionalArgument(QStringLiteral("LIST"), tr("The palette list file (.vpl)."),
                            QStringLiteral("LIST.vpl"));
}

int runExtractWith(const QCommandLineParser& p)
{
    ExtractOptions o;
    const QStringList lists = p.positionalArguments();
    o.outDir = p.value(QStringLiteral("output"));
    // Has to stand before lists.first() below, which must not be called on an empty list.
    requireUsage(lists.size() == 1, tr("extract takes exactly one LIST.vpl."));
    requireUsage(!o.outDir.isEmpty(), tr("extract needs -o OUTDIR."));
    o.listFile = lists.first();
    o.addListName = p.isSet(QStringLiteral("add-list-name"));
    o.palette = p.value(QStringLiteral("palette"));
    return runExtract(o);
}

const QList<Command>& commands()
{
    // Built at the first call and kept, so the summaries stay in the language that tr gives at
    // that moment. The order here is the order in the help.
    static const QList<Command> list{
        {QStringLiteral("convert"), tr("converts pictures into Windows bitmaps"), declareConvert,
         runConvertWith},
        {QStringLiteral("import"), tr("puts edited pictures back into the game's format"),
         declareImport, runImportWith},
        {QStringLiteral("info"), tr("shows the facts of pictures"), declareInfo, runInfoWith},
        {QStringLiteral("extract"), tr("writes the palettes of a palette list as palette files"),
         declareExtract, runExtractWith},
        {QStringLiteral("palette info"), tr("shows what palette files of any kind hold"),
         declarePaletteInfo, runPaletteInfo},
        {QStringLiteral("palette convert"), tr("writes a palette file in another format"),
         declarePaletteConvert, runPaletteConvert},
    };
    return list;
}

QString commandHelp(const Command& command)
{
    // This parser never parses anything; it is filled just as in runCommand so that its help text
    // lists the same options.
    QCommandLineParser parser;
    parser.addOption(helpOption());
    command.declare(parser);
    // The parser's usage line names the program as it was started; the command goes after it.
    static const QRegularExpression usage(QStringLiteral("^Usage: \\S+ \\[options\\]"));
    // For example, "Usage: ./brantel-cli [options] FILE..." becomes "Usage: brantel-cli convert
    // [options] FILE...".
    return parser.helpText().replace(
        usage, QStringLiteral("Usage: brantel-cli %1 [options]").arg(command.name));
}

// The help of the commands whose names begin with `prefix`: after `intro`, a line for each,
// then `notes`, then the help of each.
QString helpOf(QStringView prefix, const QString& intro, const QString& notes = {})
{
    QString summaries = tr("Commands:\n");
    QString details;
    for (const Command& command : commands()) {
        // An empty prefix lets every command through, the palette ones included. The prefix
        // "palette " keeps its space so that it stands for the whole first word.
        if (!command.name.startsWith(prefix))
            continue;
        // The negative width pads the name on the right to 16 characters. "palette convert" has
        // 15, so the summaries line up; a name longer than 16 would push its own summary out of
        // the column.
        summaries += QStringLiteral("  %1  %2\n").arg(command.name, -16).arg(command.summary);
        details += u'\n' + commandHelp(command);
    }
    return intro + summaries + notes + details;
}

QString overallHelp()
{
    return helpOf(u"",
                  tr("Usage: brantel-cli COMMAND [options] ...\n"
                     "Converts the game Corvane's pictures into 8-bit Windows bitmaps, on the "
                     "engine of the desktop program.\n\n"),
                  tr("\nbrantel-cli --version shows its version.\n\nExit status: 0 when "
                     "everything was done, 1 when any file failed (the others were still done), "
                     "2 for a usage error.\n"));
}

QString paletteHelp()
{
    return helpOf(u"palette ", tr("Usage: brantel-cli palette COMMAND [options] ...\n"
                                  "Reads and writes palette files of other tools, recognised "
                                  "by their content.\n\n"));
}

bool isHelpOption(const QString& argument)
{
    // Used only for the words before a command's own options; after the command name, runCommand's
    // parser recognises -h and --help.
    return argument == QLatin1String("-h") || argument == QLatin1String("--help");
}

QString versionLine()
{
    return QStringLiteral("brantel-cli %1.%2.%3\n")
        .arg(programVersion.major)
        .arg(programVersion.minor)
        .arg(programVersion.revision);
}

// Help and the version are the whole of their run.
int shown(const QString& text)
{
    writeText(stdout, text);
    return kEverythingDone;
}

int usageError(const QString& text)
{
    // The text can repeat what was typed, such as an unknown command name, so control characters
    // in it are escaped before it reaches the terminal.
    writeText(stderr,
              tr("brantel-cli: %1 See brantel-cli --help.\n").arg(withControlsEscaped(text)));
    return kUsageError;
}

int runCommand(const Command& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(helpOption());
    command.declare(parser);
    // parse() only reports failure, whereas process() would print the error and end the program
    // itself, bypassing usageError and its exit code.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Comes before run, so "convert -h" shows the help without complaining about the missing
    // OUTDIR. An unknown option beside -h is still an error, as parsing has failed by then.
    if (parser.isSet(helpOption()))
        return shown(commandHelp(command));
    // Only usage errors are caught here; any other exception passes through to the caller.
    try {
        return command.run(parser);
    } catch (const UsageError& error) {
        return usageError(error.problem);
    }
}

} // namespace

void requireUsage(bool fits, const QString& problem)
{
    // UsageError is local to this file, so command code elsewhere can raise it only through this
    // function.
    if (!fits)
        throw UsageError{problem};
}

int runCommandLine(const QStringList& arguments)
{
    // value() gives an empty string when there is no such argument, so a start without arguments
    // passes the tests below and ends at the "a command is needed" message.
    const QString name = arguments.value(1);
    if (isHelpOption(name))
        return shown(overallHelp());
    if (name == QLatin1String("palette") && isHelpOption(arguments.value(2)))
        return shown(paletteHelp());
    if (name == QLatin1String("--version"))
        return shown(versionLine());
    // "palette" names its command with a second word.
    const qsizetype words = name == QLatin1String("palette") ? 2 : 1;
    // mid() stops at the end of the list: "palette" alone stays "palette", matches no entry and
    // gets the message about info or convert.
    const QString fullName = arguments.mid(1, words).join(u' ');
    for (const Command& command : commands()) {
        // The parser skips the first element as the program's name, so that is put back in front:
        // "brantel-cli palette info a.pal" is parsed as "brantel-cli a.pal".
        if (command.name == fullName)
            return runCommand(command, QStringList{arguments.first()} + arguments.mid(1 + words));
    }
    if (name.isEmpty())
        return usageError(tr("a command is needed: convert, import, info, extract or palette."));
    // Options are not accepted before the command: "brantel-cli --quiet convert" reports the
    // unknown command '--quiet'.
    return usageError(words == 2 ? tr("palette takes info or convert.")
                                 : tr("unknown command '%1'.").arg(name));
}

} // namespace brantel::cli
