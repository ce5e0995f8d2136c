#pragma once
// Whether two paths name one folder, however they are spelled.

#include <QString>

namespace brantel {

// Compares the folders after resolving links, "." and ".."; paths that do not exist
// are compared as cleaned text.
bool isSameFolder(const QString& a, const QString& b);

} // namespace brantel
