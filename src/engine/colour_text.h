#pragma once
// Colours as text, the way image editors and web pages write them: #RRGGBB. The palette
// editor's hex box reads and shows one; its Copy and Paste put one per line.

#include "state.h"

#include <QList>
#include <QString>

#include <optional>

namespace brantel {

// "#RRGGBB", digits in upper case.
QString hexColourText(const PaletteEntry& colour);

// Six hexadecimal digits after a "#", either letter case, blanks around them allowed;
// the colour with Flags 0, or nothing for any other text.
std::optional<PaletteEntry> readHexColour(QStringView text);

// One colour a line.
QString coloursText(const QList<PaletteEntry>& colours);

// The colours of text with one on each line, blank lines skipped; nothing when a line
// holds anything else, so that pasting stray text changes no entry.
QList<PaletteEntry> readColoursText(QStringView text);

} // namespace brantel
