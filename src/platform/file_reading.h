#pragma once
// The steps of reading a file that each system makes with its own calls.

#include "whole_file.h"

namespace brantel {

// Opens an ordinary file for reading, without waiting on a pipe, and tells its size; nothing
// when it cannot, with the reason (and whether it is no file at all) in `failure`.
std::unique_ptr<FileRest::Handle> openForReading(const QString& path, qint64& size,
                                                 FileReadResult& failure);

// Fills the head, then the body, until both are full or the file ends: the number of bytes
// read, or -1 and why in `failure`.
qint64 readFully(FileRest::Handle& file, QByteArray& head, QByteArray& body, QString& failure);

} // namespace brantel
