/*
 * Walks the text once, one UTF-16 unit at a time: a backslash is doubled, a control character goes
 * through escapeOf, and the rest is copied unchanged.
 */
#include "shown_text.h"

namespace brantel {

namespace {

// C0 and C1 controls, DEL, the line and paragraph separators, and the characters that
// reorder text shown after them.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x200e ||
           c == 0x200f;
}

QString escapeOf(char16_t c)
{
    switch (c) {
    case u'\t':
        return QStringLiteral("\\t");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case 0x1b:
        return QStringLiteral("\\e");
    default:
        break;
    }
    if (c < 0x100)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

} // namespace

QString withControlsEscaped(const QString& text)
{
    QString shown;
    // Room for a text without escapes; each escape makes the result longer than this.
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            shown += QStringLiteral("\\\\");
        else if (isControl(c.unicode()))
            shown += escapeOf(c.unicode());
        else
            shown += c;
    }
    return shown;
}

} // namespace brantel
