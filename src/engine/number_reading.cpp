#include "number_reading.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace brantel {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QString withoutBlanks(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!isBlank(c))
            kept.append(c);
    return kept;
}

// The digits after "&H" or "&O", up to the first that is not one of the base.
double readPrefixedDigits(QStringView digits, int base)
{
    double value = 0;
    for (const QChar c : digits) {
        const int digit = c.isDigit() ? c.digitValue() : c.toLower().unicode() - u'a' + 10;
        if (c.unicode() > 127 || digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    return value;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// An optional sign, digits with at most one point, then an optional exponent (E or D)
// with its own sign, kept only when digits follow it.
double readDecimal(QStringView text)
{
    std::string number;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isAsciiDigit(text[i])) {
            digits = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number += char(text[i].unicode());
    }
    if (!digits)
        return 0;
    bool negativeExponent = false;
    if (i < text.size() && QStringLiteral("eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            negativeExponent = text[j] == u'-';
            exponent += char(text[j++].unicode());
        }
        const qsizetype firstDigit = j;
        for (; j < text.size() && isAsciiDigit(text[j]); ++j)
            exponent += char(text[j].unicode());
        if (j > firstDigit)
            number += exponent;
    }
    if (number.front() == '+')
        number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    Q_UNUSED(end);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: only which way it went matters here.
        const double magnitude = negativeExponent ? 0 : std::numeric_limits<double>::infinity();
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value;
}

} // namespace

double readNumber(QStringView text)
{
    const QString kept = withoutBlanks(text);
    const QStringView number(kept);
    if (number.startsWith(u'&')) {
        if (number.size() > 1 && number[1].toUpper() == u'H')
            return readPrefixedDigits(number.mid(2), 16);
        if (number.size() > 1 && number[1].toUpper() == u'O')
            return readPrefixedDigits(number.mid(2), 8);
        return 0;
    }
    return readDecimal(number);
}

double roundHalfToEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2 * std::round(value / 2);
    return nearest;
}

std::uint8_t readByteValue(QStringView text)
{
    return std::uint8_t(std::clamp(roundHalfToEven(readNumber(text)), 0.0, 255.0));
}

} // namespace brantel
