/*
 * writeText converts and hands on to writeBytes; a failed write shows only in the stream's state.
 */
#include "stream_output.h"

namespace brantel::cli {

void writeBytes(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void writeText(std::FILE* stream, const QString& text)
{
    writeBytes(stream, text.toLocal8Bit());
}

} // namespace brantel::cli
