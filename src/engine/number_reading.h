#pragma once
// How the palette editor reads the numbers typed into its boxes: the number the text
// begins with, blanks, tabs and line breaks anywhere ignored, "&H" and "&O" introducing
// hexadecimal and octal digits, and 0 for text that does not begin with a number.

#include <QStringView>

#include <cstdint>

namespace brantel {

// The number the text begins with, as typed: 3.5 stays 3.5, 1e3 is 1000.
double readNumber(QStringView text);

// The nearest whole number; a half goes to the even neighbour (2.5 is 2, 3.5 is 4).
double roundHalfToEven(double value);

// The typed number as an index or colour component: rounded as above, then held to
// 0..255, so that no value outside that range is ever stored or used.
std::uint8_t readByteValue(QStringView text);

} // namespace brantel
