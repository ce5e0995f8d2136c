#pragma once
// Every Windows or OS/2 bitmap with a colour table (the layouts in bitmap_layouts.h), read
// from its bytes into the program's 8-bit picture. Pure: bytes in, a record or a reason out.

#include "picture_format.h"
#include "state.h"

#include <QByteArrayView>

#include <optional>
#include <variant>

namespace brantel {

// The type, the file header and the information header into the record's fields; a field
// the layout does not have is 0. Why the headers cannot be read, if they cannot.
std::optional<PictureProblem> readBitmapHeaders(QByteArrayView file, PictureRecord& record);

// The layout the program writes: 40-byte information header, 8 bits, uncompressed, 256
// colours, pixels at offset 1,078.
bool isProgramBitmapLayout(const PictureRecord& record);

// Any palette bitmap: 1, 4 or 8 bits, uncompressed or run-length encoded, bottom-up or
// top-down. Each pixel becomes one byte holding its index, in rows of the 4-byte length
// in the order the file stores them (a compressed file's bottom row first); the colour
// table is the file's own, black past its entries. The record then describes the program's
// layout of that picture, as the bitmap written from it will be, with the file's other
// fields (bfSize among them) as read.
std::variant<PictureRecord, PictureProblem> decodePaletteBitmap(QByteArrayView file);

} // namespace brantel
