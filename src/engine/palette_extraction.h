#pragma once
// Saving every palette of a list at once, as the extractor's Save All and brantel-cli extract
// do. Each palette index is written once, with the last palette of the list that bears it: a
// file written twice in one run would keep only the later anyway, and a file the run wrote
// itself is not one it replaced. A write that fails is that palette's failure; the others
// are still written.

#include "palette_list.h"
#include "platform/whole_file.h"
#include "state.h"

#include <QList>
#include <QString>

namespace brantel {

enum class ExistingPaletteFiles { Replace, Keep };

struct PaletteExtraction {
    qsizetype written = 0;
    qsizetype replaced = 0; // of those written, files that were there before
    qsizetype kept = 0;     // files that were there and are left as they were
    QList<FileWriteResult> failures;
};

// How many of the files the list's palettes go to are in `folder` already.
qsizetype existingPaletteFiles(const QList<ListPalette>& palettes, const QString& folder);

// `listFile` is the list the palettes come from, which no palette file may replace.
PaletteExtraction extractPalettes(const State& s, const QList<ListPalette>& palettes,
                                  const QString& folder, const QString& listFile,
                                  ExistingPaletteFiles existing);

} // namespace brantel
