#pragma once
// Names as a message shows them. A file name may hold any character but "/" and NUL: a
// line break would split the message, a carriage return would let the rest of the name
// overwrite it, and an escape code would command the terminal it is shown in.

#include <QString>

namespace brantel {

// The text with every control character written as an escape ("\r", "\n", "\t", "\e",
// otherwise "\xHH" or "\uHHHH", the bidirectional overrides included) and each backslash
// doubled, so that what is shown can be told apart from the name "\n" itself.
QString withControlsEscaped(const QString& text);

} // namespace brantel
