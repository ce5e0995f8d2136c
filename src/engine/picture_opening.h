#pragma once
// Opens a picture file, or the bytes of one, to a Picture: the game's format, or a Windows
// bitmap after asking. Changes nothing and writes nothing.

#include "host.h"
#include "picture.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace brantel {

// Where the pixels of a large game picture wait until they are used: in memory, or, for a
// caller that only writes the picture as a bitmap or a PNG, in the picture's file, held
// open while the picture holds them (see StreamedBitmap and StreamedPng).
enum class PixelReading { IntoMemory, AsWritten };
// Stored pixels of more than this many bytes are left in the file when read AsWritten.
inline constexpr qint64 kPixelsLeftInFileAbove = 1 << 20;

// Why a picture was not opened, in the words the user is to be told.
struct OpenRefusal {
    QString text;
    bool declined = false; // the user said no to a Windows bitmap: the question was the message
};

using PictureOpening = std::variant<Picture, OpenRefusal>;

// `host` asks whether a Windows bitmap is to be opened and shows the busy pointer while the
// file is read and decoded; it is shown no message. Hidden files count as missing, and so
// does anything that is not an ordinary file.
PictureOpening openPicture(const QString& path, Host& host,
                           PixelReading reading = PixelReading::IntoMemory);
PictureOpening openPicture(const QByteArray& bytes, Host& host);

} // namespace brantel
