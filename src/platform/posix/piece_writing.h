#pragma once
// Writing a file's pieces through its descriptor, and the hidden name a file has beside its
// target while it is written.

#include "platform/whole_file.h"

#include <QByteArray>

namespace brantel {

// Writes what the source hands over: 0, an errno value, or kSourceFailed.
constexpr int kSourceFailed = -1;
int writeAll(int fd, PieceSource& source, const WriteProgress& progress);

// The words for what writeAll returned.
QString reasonOf(int error, const PieceSource& source);

// A hidden name beside the target, unique within the run; O_EXCL catches the rest.
QByteArray siblingTempName(const QByteArray& path);

} // namespace brantel
