#pragma once
// brantel-cli palette info and palette convert: palettes of the other tools, read by
// their content.

#include <QCommandLineParser>

namespace brantel::cli {

void declarePaletteInfo(QCommandLineParser& parser);
void declarePaletteConvert(QCommandLineParser& parser);

// Read the parsed options and run, as requireUsage() lets them.
int runPaletteInfo(const QCommandLineParser& parser);
int runPaletteConvert(const QCommandLineParser& parser);

} // namespace brantel::cli
