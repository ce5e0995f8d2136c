#pragma once
// Every Windows or OS/2 bitmap with a colour table (the layouts in bitmap_layouts.h), read
// from its bytes into the program's 8-bit picture. Pure: bytes in, a record or a reason out.
//
// The layout the program writes is read in place; every other one is widened to it:
//
//   offset  size   field
//   0       2      "BM" or "bm"
//   2       4      bfSize          (only a progress total: never trusted for reading)
//   6       2+2    bfReserved1, bfReserved2
//   10      4      bfOffBits       (must be 1,078)
//   14      4      biSize          (must be 40)
//   18      4+4    biWidth, biHeight (a negative height stores the top row first)
//   26      2+2    biPlanes, biBitCount (must be 8)
//   30      4      biCompression   (must be 0)
//   34      4      biSizeImage     (0 means rows x 4-byte row length)
//   38      4x4    biXPelsPerMeter, biYPelsPerMeter, biClrUsed (0 or 256), biClrImportant
//   54      1,024  colour table, 256 x Blue, Green, Red, Flags
//   1,078   ...    pixel rows

#include "picture_format.h"
#include "state.h"

#include <QByteArray>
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

// Takes the file as its first bytes and the bytes that follow, as the picture reader opens
// it. For the program's layout the buffer of those becomes the pixel array, and the record
// has every header field as read, the colour table, the pixels plus one zero byte, and
// index 0; any other layout is widened.
std::variant<PictureRecord, PictureProblem> decodeWindowsBitmap(QByteArrayView head,
                                                                QByteArray body);

} // namespace brantel
