/*
 * Saves the palettes of a list into a folder and tallies the outcome of each. Counting and saving
 * both reduce the list to one palette an index and test for files the same way, so a count taken
 * beforehand speaks of the files the run will meet.
 */
#include "palette_extraction.h"

#include "list_palette_indices.h"
#include "palette_file.h"

#include <QFileInfo>

#include <algorithm>

namespace brantel {

namespace {

bool isThere(const ListPalette& palette, const QString& folder)
{
    return QFileInfo(folder + u'/' + paletteFileName(palette.Index)).isFile();
}

} // namespace

qsizetype existingPaletteFiles(const QList<ListPalette>& palettes, const QString& folder)
{
    const QList<ListPalette> saved = lastPaletteOfEachIndex(palettes);
    return std::count_if(saved.cbegin(), saved.cend(),
                         [&](const ListPalette& palette) { return isThere(palette, folder); });
}

PaletteExtraction extractPalettes(const State& s, const QList<ListPalette>& palettes,
                                  const QString& folder, const QString& listFile,
                                  ExistingPaletteFiles existing)
{
    PaletteExtraction done;
    for (const ListPalette& palette : lastPaletteOfEachIndex(palettes)) {
        // Asked before the write, after which the file would be there in either case.
        const bool there = isThere(palette, folder);
        if (there && existing == ExistingPaletteFiles::Keep) {
            ++done.kept;
            continue;
        }
        const FileWriteResult written = saveListPalette(s, palette, folder, listFile);
        // A failed write counts neither as written nor as replaced, even if the file was there.
        if (!written.ok) {
            done.failures.append(written);
            continue;
        }
        ++done.written;
        done.replaced += there ? 1 : 0;
    }
    return done;
}

} // namespace brantel
