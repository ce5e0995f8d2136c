#pragma once
// Writing to the tool's standard streams.

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace brantel::cli {

// As they stand: JSON, which is UTF-8 whatever the locale.
void writeBytes(std::FILE* stream, const QByteArray& bytes);
// In the locale's encoding, as the terminal shows it.
void writeText(std::FILE* stream, const QString& text);

} // namespace brantel::cli
