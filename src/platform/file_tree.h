#pragma once
// The files below a folder at any depth, for a batch that converts a whole tree.

#include <QList>
#include <QString>

namespace brantel {

enum class TreeProblem {
    None,
    UnreadableFolder, // `reason` says why
    LinkLoop,         // a link to a folder that holds it
    UnencodableName,  // a name the system's encoding cannot carry into a path
};

// A file found, or a problem met on the way, at the place of the walk where it was met.
struct TreeEntry {
    QString path;     // the root as given, then the names below it
    QString relative; // the path below the root; empty for a problem with the root itself
    qint64 size = -1; // the file's size, when asked for
    TreeProblem problem = TreeProblem::None;
    QString reason;
};

struct TreeWalk {
    QString suffix;        // the files wanted: visible, ordinary, named *suffix (any case)
    QString skippedFolder; // a folder never entered, however it is reached (may be empty)
    bool sizes = false;    // whether each file's size is needed
};

// Walks `root` depth first: a folder's files by name, then its visible sub-folders by
// name, following symbolic links except those that lead back into a folder being walked.
QList<TreeEntry> filesBelow(const QString& root, const TreeWalk& walk);

} // namespace brantel
