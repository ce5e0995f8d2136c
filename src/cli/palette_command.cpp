/*
 * Runs two subcommands on palette files: one describes the files named, the other reads a single
 * file and writes its colours in another format. Both go through readPaletteFormats(), which
 * yields either a problem text or a list of readings, since the same bytes can fit more than one
 * format. The describing run prints every reading when they differ; the converting run narrows
 * them with kReadingOptions and refuses while differing ones remain. The matching declare function
 * has to be called on the parser first, because the runs look options up by name.
 */
#include "palette_command.h"

#include "command_line.h"
#include "console.h"
#include "engine/colour_text.h"
#include "engine/input_guard.h"
#include "engine/messages.h"
#include "engine/palette_export.h"
#include "engine/palette_formats.h"
#include "engine/shown_text.h"
#include "exit_code.h"
#include "platform/whole_file.h"
#include "stream_output.h"
#include "translated_text.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <variant>

namespace brantel::cli {

namespace {

constexpr int kFirstColoursShown = 8;

// The options that choose between two readings of the same bytes, and what each keeps.
struct ReadingOption {
    // Without the leading dashes; it must match the name given to addOption() in
    // declarePaletteConvert(), since isSet() is asked for it.
    const char* name;
    bool (*keeps)(PaletteFormat);
};

// Two pairs of opposites: within a pair, a reading kept by one option is dropped by the other. The
// lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr ReadingOption kReadingOptions[] = {
    {"six-bit", [](PaletteFormat f) { return f == PaletteFormat::SixBitTable; }},
    {"eight-bit", [](PaletteFormat f) { return f != PaletteFormat::SixBitTable; }},
    {"blue-first", [](PaletteFormat f) { return f == PaletteFormat::BrantelFile; }},
    {"red-first", [](PaletteFormat f) { return f != PaletteFormat::BrantelFile; }},
};

// The option that picks this reading when the bytes fit another one too.
QString optionFor(PaletteFormat format, const QList<PaletteReading>& readings)
{
    // An option qualifies if it keeps this reading and no other in the list. With a BrantelFile
    // and one other reading, neither a SixBitTable, --six-bit keeps none and --eight-bit keeps
    // both, so the BrantelFile gets --blue-first and the other --red-first.
    for (const ReadingOption& option : kReadingOptions) {
        const auto kept =
            std::count_if(readings.begin(), readings.end(),
                          [&](const PaletteReading& r) { return option.keeps(r.format); });
        if (option.keeps(format) && kept == 1)
            return QStringLiteral("--") + QLatin1String(option.name);
    }
    // No single option leaves just this reading.
    return {};
}

QString firstColours(const PaletteReading& reading)
{
    QStringList colours;
    // A palette of 3 colours lists 3, one of 256 lists the first 8; the smaller bound keeps the
    // index inside the entries.
    for (int i = 0; i < std::min(reading.count, kFirstColoursShown); ++i)
        colours.append(hexColourText(reading.entries[i]).toLower());
    return colours.join(u' ');
}

// One block per reading the user has to choose between; one when they agree.
QString readingsBlock(const QString& file, const QList<PaletteReading>& readings)
{
    const bool differ = readingsDiffer(readings);
    QString block = tr("File:") + u' ' + withControlsEscaped(file) + u'\n';
    // When the readings agree, the first stands for all of them, so the list must hold at least
    // one. The conditional yields a list by value, which the range-for keeps alive for the whole
    // loop.
    for (const PaletteReading& reading : differ ? readings : readings.first(1)) {
        QString format = paletteFormatName(reading.format);
        if (differ)
            format += QStringLiteral(" (%1)").arg(optionFor(reading.format, readings));
        block += tr("Format:") + u' ' + format + u'\n' + tr("Colours:") + u' ' +
                 QString::number(reading.count) + u'\n' + tr("First colours:") + u' ' +
                 firstColours(reading) + u'\n';
    }
    return block;
}

// The reading of the file the options leave; when it cannot be read, or none or several
// different readings remain, why not.
std::variant<PaletteReading, QString> chosenReading(const QString& file,
                                                    const QCommandLineParser& p)
{
    const auto read = readPaletteFormats(file);
    if (const auto* problem = std::get_if<QString>(&read))
        return *problem;
    const auto& readings = std::get<QList<PaletteReading>>(read);
    // Filtering works on a copy, because the message for an option that does not fit names the
    // formats found before any option was applied.
    QList<PaletteReading> kept = readings;
    for (const ReadingOption& option : kReadingOptions) {
        if (!p.isSet(QLatin1String(option.name)))
            continue;
        // Options narrow the list one after another, so a reading has to pass each one that is
        // set. One that merely confirms the sole reading removes nothing and is accepted.
        kept.removeIf([&](const PaletteReading& r) { return !option.keeps(r.format); });
        if (kept.isEmpty()) {
            QStringList formats;
            for (const PaletteReading& reading : readings)
                formats.append(paletteFormatName(reading.format));
            return tr("--%1 does not fit: the file reads only as %2.")
                .arg(QLatin1String(option.name), formats.join(tr(" or ")));
        }
    }
    // Several readings may still be left here; they are a problem only if they differ, otherwise
    // the first serves.
    if (readingsDiffer(kept)) {
        QStringList ways;
        // The hints are worked out against the readings still left, not all those found, so an
        // option already given is taken into account.
        for (const PaletteReading& reading : kept)
            ways.append(
                tr("as %1 (%2)")
                    .arg(paletteFormatName(reading.format), optionFor(reading.format, kept)));
        return tr("the file reads %1; choose one.").arg(ways.join(tr(" or ")));
    }
    return kept.first();
}

bool bothSet(const QCommandLineParser& p, const char* one, const char* other)
{
    return p.isSet(QLatin1String(one)) && p.isSet(QLatin1String(other));
}

// Serves both as the value name in the help and in the usage error, so the two list the same keys
// as paletteExportFormats().
QString exportKeys()
{
    QStringList keys;
    for (const PaletteExportFormat& format : paletteExportFormats())
        keys.append(format.key);
    return keys.join(u'|');
}

} // namespace

void declarePaletteInfo(QCommandLineParser& p)
{
    p.setApplicationDescription(tr("Shows what each palette file is, read by its content: the "
                                   "format, the number of colours and the first colours. Where "
                                   "the bytes fit two formats, both are shown."));
    p.addPositionalArgument(QStringLiteral("FILE"), tr("The palette files to describe."),
                            QStringLiteral("FILE..."));
}

void declarePaletteConvert(QCommandLineParser& p)
{
    p.setApplicationDescription(tr("Writes the colours of a palette file, read by its content, "
                                   "in another format."));
    // Two names for one option: asking for the value of "output" also finds what was given with
    // -o.
    p.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                 tr("The file written (required); replaced whole, or left as it was on failure."),
                 QStringLiteral("OUT")});
    p.addOption({QStringLiteral("to"),
                 tr("The format written: pal (this program's palette file, blue first), jasc "
                    "(JASC-PAL text), gpl (GIMP palette), act (Adobe colour table, 768 bytes), "
                    "riff (Microsoft RIFF palette, red first)."),
                 exportKeys()});
    p.addOption({QStringLiteral("six-bit"),
                 tr("Reads a 768-byte colour table whose values are all at most 63 as a 6-bit "
                    "VGA palette, scaled to 0..255.")});
    p.addOption(
        {QStringLiteral("eight-bit"), tr("Reads such a table as it stands, 8 bits a value.")});
    p.addOption({QStringLiteral("blue-first"),
                 tr("Reads a 256-entry RIFF palette as this program's palette file, blue first.")});
    p.addOption(
        {QStringLiteral("red-first"), tr("Reads it as a Microsoft RIFF palette, red first.")});
    p.addPositionalArgument(QStringLiteral("FILE"), tr("The palette file to read."),
                            QStringLiteral("FILE"));
}

int runPaletteInfo(const QCommandLineParser& p)
{
    const QStringList files = p.positionalArguments();
    // Checked before the console is set up and any file is read.
    requireUsage(!files.isEmpty(), tr("palette info needs at least one FILE."));
    Console console;
    qsizetype failed = 0;
    bool anyShown = false;
    for (const QString& file : files) {
        // A file that cannot be read is reported and counted, and the loop goes on with the next.
        auto read = readPaletteFormats(file);
        if (const auto* problem = std::get_if<QString>(&read)) {
            console.problem(file, *problem);
            ++failed;
            continue;
        }
        // The blank line goes before a block, and only once one has been printed, so a failed
        // first file leaves no empty line at the top of the output.
        writeText(stdout, (anyShown ? QStringLiteral("\n") : QString()) +
                              readingsBlock(file, std::get<QList<PaletteReading>>(read)));
        anyShown = true;
    }
    // One failure among many files is enough for the failure code, even though the others were
    // shown.
    return failed == 0 ? kEverythingDone : kSomeFilesFailed;
}

int runPaletteConvert(const QCommandLineParser& p)
{
    const QStringList files = p.positionalArguments();
    const QString out = p.value(QStringLiteral("output"));
    const PaletteExportFormat* target = paletteExportFormat(p.value(QStringLiteral("to")));
    // The code below relies on these checks: files.first() needs an entry, and target, null for a
    // --to that matches no format, is dereferenced.
    requireUsage(files.size() == 1, tr("palette convert takes exactly one FILE."));
    requireUsage(!out.isEmpty(), tr("palette convert needs -o OUT."));
    requireUsage(target != nullptr, tr("palette convert needs --to %1.").arg(exportKeys()));
    // Both options of a pair together would filter out every reading, so the clash is reported as
    // a usage error instead of as a file that does not fit.
    requireUsage(!bothSet(p, "six-bit", "eight-bit") && !bothSet(p, "red-first", "blue-first"),
                 tr("--six-bit and --eight-bit, and --red-first and --blue-first, exclude each "
                    "other."));

    Console console;
    const QString& file = files.first();
    const auto chosen = chosenReading(file, p);
    if (const auto* problem = std::get_if<QString>(&chosen)) {
        console.problem(file, *problem);
        return kSomeFilesFailed;
    }
    const PaletteReading& reading = std::get<PaletteReading>(chosen);
    // Tested before writing, with the file just read as the sole input. A refusal has the same
    // type as a write result, so both are reported by the one check below.
    const std::optional<FileWriteResult> refused = refusedAsInput(InputFiles({file}), out);
    // Encoding and writing happen only without a refusal. The palette's name comes from the output
    // file: "sunset.v2.gpl" gives "sunset.v2".
    const FileWriteResult written =
        refused ? *refused
                : writeWholeFile(out, target->encode({reading.entries, reading.header,
                                                      QFileInfo(out).completeBaseName(),
                                                      reading.colourNames}));
    if (!written.ok) {
        console.problem(out, messages::fileNotWritten(written));
        return kSomeFilesFailed;
    }
    writeText(stdout, tr("%1 (%2) written as %3 (%4).\n")
                          .arg(withControlsEscaped(file), paletteFormatName(reading.format),
                               withControlsEscaped(out), target->name));
    return kEverythingDone;
}

} // namespace brantel::cli
