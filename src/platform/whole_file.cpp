/*
 * Reads go through readFile, which sizes its buffers before it fills them from one handle, then
 * either drops the handle or passes it on for the caller to read further. The two public readers
 * differ in what they do with a file above the limit. The writers here only adapt their arguments:
 * bytes become a list of one piece, and a list becomes a source for the overload that takes one.
 */
#include "whole_file.h"

#include "file_handle.h"
#include "file_reading.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace brantel {

namespace {

// Pieces all known before the write: handed over in one batch.
class WholePieces : public PieceSource {
public:
    explicit WholePieces(std::span<const QByteArrayView> pieces) : m_pieces(pieces) {}
    // The exchange leaves an empty span behind, so the second call reports the end. The pieces are
    // views, so the caller's bytes must outlive the write.
    std::span<const QByteArrayView> next() override { return std::exchange(m_pieces, {}); }
    QString failure() const override { return {}; }

private:
    std::span<const QByteArrayView> m_pieces;
};

// What is done with a file larger than the limit: refused unread, or its start read.
enum class Oversize { Refuse, ReadStart };

FileReadResult readFile(const QString& path, qint64 limit, Oversize oversize, qsizetype headSize,
                        qint64 bodyReadUpTo)
{
    FileReadResult result;
    qint64 fileSize = 0;
    std::unique_ptr<FileRest::Handle> file = openForReading(path, fileSize, result);
    if (!file)
        return result;
    if (fileSize > limit && oversize == Oversize::Refuse) {
        result.reason = QCoreApplication::translate("WholeFile", "the file is too large");
        return result;
    }
    const qint64 size = std::min<qint64>(fileSize, limit);
    // Sized exactly: a growing resize would reserve up to twice as much.
    result.head = QByteArray(qsizetype(std::min<qint64>(size, headSize)), Qt::Uninitialized);
    const qint64 bodySize = size - result.head.size();
    // With 1000 bytes, a head of 100 and bodyReadUpTo 500, the body of 900 stays in the file and
    // `bytes` stays empty.
    const bool leaveBody = bodySize > bodyReadUpTo;
    if (!leaveBody)
        result.bytes = QByteArray(qsizetype(bodySize), Qt::Uninitialized);
    const qint64 got = readFully(*file, result.head, result.bytes, result.reason);
    if (got < 0)
        return {false, {}, {}, {}, result.reason};
    // The file may have shrunk meanwhile.
    result.head.truncate(qsizetype(std::min<qint64>(got, result.head.size())));
    // Relies on the head being cut first: 80 bytes got for a head of 100 leave 0 for the body, not
    // -20.
    result.bytes.truncate(qsizetype(got - result.head.size()));
    result.ok = true;
    // The handle moves into the shared rest and so outlives this call; otherwise it is destroyed
    // on return.
    if (leaveBody && got == result.head.size())
        result.rest = std::make_shared<FileRest>(std::move(file), got, bodySize);
    return result;
}

} // namespace

FileWriteResult writeWholeFile(const QString& path, std::span<const QByteArrayView> pieces,
                               const WriteProgress& progress, TargetKnown known)
{
    WholePieces source(pieces);
    return writeWholeFile(path, source, progress, known);
}

FileReadResult readWholeFile(const QString& path, qint64 maxBytes, qsizetype headSize,
                             qint64 bodyReadUpTo)
{
    return readFile(path, maxBytes, Oversize::Refuse, headSize, bodyReadUpTo);
}

FileReadResult readFileStart(const QString& path, qint64 count)
{
    return readFile(path, count, Oversize::ReadStart, 0, count);
}

FileWriteResult writeWholeFile(const QString& path, QByteArrayView bytes)
{
    return writeWholeFile(path, std::span<const QByteArrayView>(&bytes, 1));
}

} // namespace brantel
