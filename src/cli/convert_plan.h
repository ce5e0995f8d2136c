#pragma once
// What a conversion run does with each file, decided before any file is converted: where
// each bitmap goes, which files are refused, and whether the run may start at all.

#include "command_line.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace brantel::cli {

struct PlannedFile {
    QString source;
    QString output;              // empty: not converted, and `problem` says why
    QString problem;             // said about `source` in the file's place in the run
    qint64 size = 0;             // of the source, when the progress line needs it
    qsizetype outputFolder = -1; // its place in ConvertPlan::outputFolders; -1: the output folder
    bool outputIsNew = false;    // nothing had the output's name when the run was planned
};

struct ConvertPlan {
    QList<PlannedFile> files;
    QStringList outputFolders; // the sub-folders of the output folder the bitmaps go into
    QString fileInOutput;      // a picture in the output folder itself: the run is refused
};

// The files as given (or, with --recursive, every picture below the folders given), each
// into the output folder under its own name (or its path below the folder given).
// `sizes`: whether the progress line needs the size of each file.
ConvertPlan planConversion(const ConvertOptions& options, bool sizes);

} // namespace brantel::cli
