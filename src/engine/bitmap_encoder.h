#pragma once
// The uncompressed 8-bit Windows bitmap the program writes: the two headers, the
// 256-entry colour table, then rows of the 4-byte length every reader expects,
// bottom row first.

#include "picture.h"
#include "platform/whole_file.h"
#include "state.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <vector>

namespace brantel {

// The size of the file `StreamedBitmap` writes for this picture.
std::int64_t writtenFileSize(const PictureRecord& picture, bool isWindowsBitmap);

// The picture written as a bitmap, handed over as it goes out: the headers and the colour
// table, then a Windows bitmap's pixel bytes as they are stored, or a game picture's rows a
// group at a time, last stored row first. Pixels in memory go out as pieces of the picture's
// own bytes (valid while the picture is unchanged), so that a large picture is written
// without being copied first; stored pixels left in the picture's file (`PixelFile`) pass
// through a buffer of a fixed size that stays in the processor's cache between being read
// and being written. A game picture's record must already carry the fixed header values; a
// Windows bitmap is written with its own fields, starting "BM" with its true size. Positions
// beyond the stored pixel bytes are written as 0; a file that can no longer be read ends the
// pieces with its failure.
class StreamedBitmap : public PieceSource {
public:
    StreamedBitmap(const PictureRecord& picture, bool isWindowsBitmap);
    std::int64_t size() const { return m_size; }
    std::span<const QByteArrayView> next() override;
    QString failure() const override { return m_failure; }

private:
    const PictureRecord& m_picture;
    bool m_isWindowsBitmap = false;
    PixelLayout m_layout; // of a game picture's stored rows
    std::int64_t m_size = 0;
    std::int64_t m_rowsPerGroup = 1;
    std::int64_t m_rowsLeft = 0; // rows 0 to m_rowsLeft - 1 are still to go out
    QByteArray m_head;           // goes out with the first group, or with a Windows bitmap's pixels
    bool m_headSent = false;
    QByteArray m_group;
    std::vector<QByteArrayView> m_pieces;
    QString m_failure;
};

} // namespace brantel
