/*
 * Tells a picture's kind from its first two bytes alone.
 */
#include "picture_format.h"

namespace brantel {

PictureKind sniffKind(QByteArrayView firstBytes)
{
    // first() must not exceed the view's size; empty or one-byte input thus ends as Unknown.
    const QByteArrayView pair = firstBytes.first(std::min<qsizetype>(firstBytes.size(), 2));
    if (pair == "VN" || pair == "vn")
        return PictureKind::Vantor;
    if (pair == "BM" || pair == "bm")
        return PictureKind::WindowsBitmap;
    return PictureKind::Unknown;
}

} // namespace brantel
