#pragma once
// The step of a tree walk that each system makes with its own calls: listing one folder.

#include "file_tree.h"

#include <QString>

#include <variant>
#include <vector>

namespace brantel {

// An entry of a folder that the walk takes.
struct ListedEntry {
    enum class Kind { File, Folder, UnencodableName };
    QString name;
    Kind kind;
    qint64 size = -1; // a file's, when the walk asks for sizes
};

// The visible entries of `folder` that the walk takes, in no particular order: its files
// named *suffix, its folders (through links too) and the names the system's encoding cannot
// carry into a path; or why the folder cannot be listed.
std::variant<std::vector<ListedEntry>, QString> listFolder(const QString& folder,
                                                           const TreeWalk& walk);

} // namespace brantel
