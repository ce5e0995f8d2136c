#pragma once
// brantel-cli palette info and palette convert: palettes of the other tools, read by
// their content.

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace brantel::cli {

void declarePaletteInfo(QCommandLineParser& parser);
void declarePaletteConvert(QCommandLineParser& parser);

// Read the parsed options and run; an empty optional is a usage error, told in `error`.
std::optional<int> runPaletteInfo(const QCommandLineParser& parser, QString& error);
std::optional<int> runPaletteConvert(const QCommandLineParser& parser, QString& error);

} // namespace brantel::cli
