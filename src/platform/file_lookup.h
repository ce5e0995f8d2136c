#pragma once
// How the program decides that a path names a file the user can see.

#include <QString>

namespace brantel {

// A name beginning with "." is hidden here, as is anything the file system marks hidden.
bool isHiddenName(const QString& fileName);

// True for an existing, ordinary, not hidden file; folders and hidden files count as missing.
bool isOrdinaryFile(const QString& path);

} // namespace brantel
