#pragma once
// The 8-bit palette PNG the program writes: the picture's indices top row first, and the
// palette's 256 colours in their order, all opaque. Rows are encoded as they are read, so
// that a picture of any size passes through a few rows of memory and the compressor's own.

#include "picture.h"
#include "platform/whole_file.h"
#include "state.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace brantel {

class PngStream;

// The PNG file, handed over a group of rows at a time. The stored pixels are read from the
// picture's file when they were left there (`PixelFile`), otherwise from memory; positions
// beyond them are written as index 0. `encoded` is told how many pixel bytes each group
// held. A file that can no longer be read ends the pieces with its failure.
class StreamedPng : public PieceSource {
public:
    StreamedPng(const PictureRecord& picture, bool isWindowsBitmap, const Palette& colours,
                std::function<void(std::int64_t pixelBytes)> encoded = {});
    ~StreamedPng() override;
    StreamedPng(const StreamedPng&) = delete;
    StreamedPng& operator=(const StreamedPng&) = delete;

    std::int64_t pixelBytes() const { return m_layout.width * m_layout.rows; }
    std::span<const QByteArrayView> next() override;
    QString failure() const override { return m_failure; }

private:
    bool encodeGroup();

    const PictureRecord& m_picture;
    PixelLayout m_layout;
    std::function<void(std::int64_t)> m_encoded;
    std::unique_ptr<PngStream> m_png;
    std::int64_t m_rowsPerGroup = 1;
    std::int64_t m_nextRow = 0;
    bool m_finished = false;
    QByteArray m_group; // stored rows read from the picture's file
    QByteArray m_row;   // a row whose stored bytes end early, completed with zeros
    QByteArrayView m_piece;
    QString m_failure;
};

} // namespace brantel
