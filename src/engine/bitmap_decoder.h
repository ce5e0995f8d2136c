#pragma once
// Windows bitmaps as the picture reader opens them. The layout the program writes (below)
// is read in place; every other palette bitmap is widened to it (palette_bitmap_decoder.h).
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

#include <variant>

namespace brantel {

// Takes the file as its first bytes (at most 1,078) and the bytes that follow; for the
// program's layout the buffer of those becomes the pixel array. The record has every header field
// as read, the colour table, the pixels plus one zero byte, and index 0.
std::variant<PictureRecord, PictureProblem> decodeWindowsBitmap(QByteArrayView head,
                                                                QByteArray body);

} // namespace brantel
