#include "number_reading.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>

namespace brantel {

namespace {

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

// An optional sign, ASCII digits with at most one point, then an optional exponent (E or D)
// with its own sign, kept only when digits follow it. A number too large for a double reads
// as an infinity and one too small as 0: only which way it went matters here.
double readDecimal(const QString& text)
{
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eEdD][+-]?[0-9]+)?"));
    QString number = decimal.match(text).captured();
    return number.replace(QChar(u'd'), QChar(u'e'), Qt::CaseInsensitive).toDouble();
}

} // namespace

double readNumber(QStringView text)
{
    QString number = text.toString();
    number.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
    if (number.startsWith(u"&H", Qt::CaseInsensitive))
        return readPrefixedDigits(QStringView(number).sliced(2), 16);
    if (number.startsWith(u"&O", Qt::CaseInsensitive))
        return readPrefixedDigits(QStringView(number).sliced(2), 8);
    return readDecimal(number); // 0 for any other "&"
}

// In the default rounding mode, which nothing in the program changes.
double roundHalfToEven(double value)
{
    return std::nearbyint(value);
}

std::uint8_t readByteValue(QStringView text)
{
    return std::uint8_t(std::clamp(roundHalfToEven(readNumber(text)), 0.0, 255.0));
}

} // namespace brantel
