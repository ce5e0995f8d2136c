#pragma once
// Writing a file's pieces through its descriptor, and the hidden name a file has beside its
// target while it is written.

#include "platform/whole_file.h"
#include "write_in_flight.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace brantel {

// Writes what the source hands over: 0, an errno value, or kSourceFailed.
constexpr int kSourceFailed = -1;
int writeAll(int fd, PieceSource& source, const WriteProgress& progress);

// The result of a write that ended in what writeAll returns; its path is left to the caller.
FileWriteResult writeResult(int error, const PieceSource& source);

// A file under a hidden name beside a write's target.
struct SiblingTemp {
    QByteArray name;
    std::optional<WriteInFlight> inFlight; // known to the signal handler before the file exists
};

// Makes the file with `make`, which fails with errno set, under a hidden name beside
// `target`: under another while one is taken, a few times at most. False when it cannot,
// with errno set.
bool makeSiblingTemp(const QByteArray& target, SiblingTemp& temp,
                     const std::function<bool(const QByteArray& name)>& make);

} // namespace brantel
