/*
 * Turns JASC-PAL and GIMP palette text into a palette and back. Both decoders draw trimmed lines
 * from a TextLines cursor, hand each colour line to readColourLine and stop at the first fault
 * with a refusal that carries a line number; a reading is returned only once the whole text has
 * been accepted. The encoders build the complete text in memory and share colourNumbers for the
 * three components.
 */
#include "palette_text_formats.h"

#include <algorithm>
#include <array>
#include <optional>

namespace brantel {

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
constexpr QByteArrayView kJascMagic("JASC-PAL");
constexpr QByteArrayView kJascVersion("0100");
constexpr QByteArrayView kGimpMagic("GIMP Palette");
constexpr int kMostColours = 256;

// Plain comparisons give the same answer in every locale and are defined for bytes above 127,
// which can be negative as char.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(kByteOrderMark) ? bytes.sliced(kByteOrderMark.size()) : bytes;
}

// The text line by line, each without its line break and the blanks around it.
class TextLines {
public:
    // Only a view is kept, so the bytes must outlive this object and the lines it returns.
    explicit TextLines(QByteArrayView bytes) : m_rest(withoutByteOrderMark(bytes)) {}

    std::optional<QByteArrayView> next()
    {
        // An empty line comes back as an empty view, the end as nothing. A final line break adds
        // no line: "a\n" gives one. The number stays put at the end, so it still names the last
        // line read.
        if (m_rest.isEmpty())
            return std::nullopt;
        ++m_number;
        const qsizetype end = m_rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? m_rest : m_rest.first(end);
        m_rest = end < 0 ? QByteArrayView() : m_rest.sliced(end + 1);
        return line.trimmed();
    }
    // The number of the line returned last, counted from 1.
    int number() const { return m_number; }

private:
    QByteArrayView m_rest;
    int m_number = 0;
};

// A whole number of digits alone; values past `ceiling` read as `ceiling`, so that no
// count or colour of any length can overflow.
std::optional<qint64> wholeNumber(QByteArrayView text, qint64 ceiling)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        // Capping at each digit keeps the product small however long the text is. With a ceiling
        // of 256, "2560" goes 2, 25, 256, 256. A capped number looks like the ceiling itself, so
        // the ceiling must lie above the largest value the caller accepts.
        value = std::min(value * 10 + (c - '0'), ceiling);
    }
    return value;
}

// Three numbers separated by blanks, or what is wrong with the line; a GIMP line may carry
// the colour's name after them, which goes to `name` where a name is allowed.
std::optional<PaletteProblem> readColourLine(QByteArrayView line, PaletteEntry& entry,
                                             QString* name = nullptr)
{
    std::array<qint64, 3> values{};
    qsizetype pos = 0;
    for (qint64& value : values) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        const qsizetype start = pos;
        while (pos < line.size() && !isBlank(line[pos]))
            ++pos;
        // On a line with too few numbers the slice is empty, which wholeNumber rejects: "10 20" is
        // a BadColour. The ceiling of 256 is one past the largest component, so 256 and 99999 both
        // end up as ValueTooLarge below.
        const std::optional<qint64> number = wholeNumber(line.sliced(start, pos - start), 256);
        if (!number)
            return PaletteProblem::BadColour;
        value = *number;
    }
    // The lines arrive trimmed, so anything left here is more text and not just trailing blanks.
    if (pos < line.size() && !name)
        return PaletteProblem::BadColour;
    // The range is checked after the whole line has parsed, so "300 x 5" is a BadColour, not a
    // ValueTooLarge. The entry is written only when both checks pass.
    for (const qint64 value : values) {
        if (value > 255)
            return PaletteProblem::ValueTooLarge;
    }
    entry = {std::uint8_t(values[0]), std::uint8_t(values[1]), std::uint8_t(values[2]), 0};
    if (name)
        *name = QString::fromUtf8(line.sliced(pos).trimmed());
    return std::nullopt;
}

PaletteRefusal refusal(PaletteFormat format, PaletteProblem problem, int line, qint64 declared = 0,
                       qint64 found = 0)
{
    return {
        .problem = problem, .format = format, .line = line, .declared = declared, .found = found};
}

// A name as text of one line: a line break in it would end the line it is on.
QByteArray oneLine(const QString& text)
{
    QString line = text;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line.trimmed().toUtf8();
}

// "r g b", each number right-aligned in `width` characters.
QByteArray colourNumbers(const PaletteEntry& entry, int width)
{
    // A number wider than the width is not cut, so width 0 means no padding; width 3 turns 7 into
    // two blanks and a 7.
    const auto number = [width](std::uint8_t value) {
        return QByteArray::number(value).rightJustified(width, ' ');
    };
    return number(entry.Red) + ' ' + number(entry.Green) + ' ' + number(entry.Blue);
}

} // namespace

// Only the start is compared, while the decoder wants the whole first line to match: "JASC-PAL2"
// passes here and is then refused as a BadHeader.
bool looksLikeJasc(QByteArrayView bytes)
{
    return withoutByteOrderMark(bytes).startsWith(kJascMagic);
}

bool looksLikeGimp(QByteArrayView bytes)
{
    return withoutByteOrderMark(bytes).startsWith(kGimpMagic);
}

bool looksLikeText(QByteArrayView bytes)
{
    const QByteArrayView text = withoutByteOrderMark(bytes);
    // Bytes outside ASCII fail the test, so the byte order mark has to be taken off first. Text
    // without a single line break fails too.
    return text.contains('\n') && std::all_of(text.begin(), text.end(), [](char c) {
               return c == '\n' || isBlank(c) || (c >= ' ' && c <= '~');
           });
}

PaletteDecoding decodeJascPalette(QByteArrayView bytes)
{
    constexpr PaletteFormat format = PaletteFormat::JascText;
    TextLines lines(bytes);
    // A missing line never equals the expected text, so empty input is refused here as a
    // BadHeader.
    if (lines.next() != kJascMagic)
        return refusal(format, PaletteProblem::BadHeader, 1);
    if (lines.next() != kJascVersion)
        return refusal(format, PaletteProblem::BadHeader, 2);
    const std::optional<QByteArrayView> countLine = lines.next();
    const std::optional<qint64> count =
        countLine ? wholeNumber(*countLine, 1'000'000'000) : std::nullopt;
    if (!count)
        return refusal(format, PaletteProblem::BadCount, 3);
    if (*count == 0)
        return refusal(format, PaletteProblem::NoColours, 3);
    if (*count > kMostColours)
        return refusal(format, PaletteProblem::TooManyColours, 3, *count);

    PaletteReading reading{.format = format, .count = int(*count)};
    int found = 0;
    while (const std::optional<QByteArrayView> line = lines.next()) {
        if (line->isEmpty())
            continue;
        // Checked before the line is read, which keeps the index below the declared count and so
        // within the entries. Blank lines were skipped but still counted, so the number matches
        // the text.
        if (found == reading.count)
            return refusal(format, PaletteProblem::ExtraLines, lines.number());
        if (const auto problem = readColourLine(*line, reading.entries[found]))
            return refusal(format, *problem, lines.number());
        ++found;
    }
    if (found < reading.count)
        return refusal(format, PaletteProblem::EndsEarly, lines.number(), reading.count, found);
    return QList{reading};
}

PaletteDecoding decodeGimpPalette(QByteArrayView bytes)
{
    constexpr PaletteFormat format = PaletteFormat::GimpText;
    TextLines lines(bytes);
    if (lines.next() != kGimpMagic)
        return refusal(format, PaletteProblem::BadHeader, 1);

    PaletteReading reading{.format = format};
    while (const std::optional<QByteArrayView> line = lines.next()) {
        // These lines are skipped wherever they stand, and the palette's name is not kept. The
        // match is case-sensitive: "name: x" is read as a colour and refused.
        if (line->isEmpty() || line->startsWith('#') || line->startsWith("Name:") ||
            line->startsWith("Columns:"))
            continue;
        if (reading.count == kMostColours)
            return refusal(format, PaletteProblem::TooManyColours, lines.number());
        QString name;
        if (const auto problem = readColourLine(*line, reading.entries[reading.count], &name))
            return refusal(format, *problem, lines.number());
        // Appended even when empty, so that the name at a position belongs to the entry at that
        // position.
        reading.colourNames.append(name);
        ++reading.count;
    }
    if (reading.count == 0)
        return refusal(format, PaletteProblem::NoColours, lines.number());
    return QList{reading};
}

QByteArray encodeJascPalette(const Palette& entries)
{
    QByteArray out = kJascMagic.toByteArray() + "\r\n" + kJascVersion.toByteArray() + "\r\n" +
                     QByteArray::number(entries.size()) + "\r\n";
    for (const PaletteEntry& entry : entries) {
        out += colourNumbers(entry, 0) + "\r\n";
    }
    return out;
}

QByteArray encodeGimpPalette(const Palette& entries, const QString& name,
                             const QStringList& colourNames)
{
    QByteArray out = kGimpMagic.toByteArray() + "\nName: " + oneLine(name) + "\nColumns: 16\n#\n";
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        // The list of names may be shorter than the palette, and a name of blanks alone counts as
        // none. Entry 5 with 12, 0, 255 and no name becomes " 12   0 255", a tab and "Index 5",
        // which decodeGimpPalette reads back as that colour with that name.
        const QByteArray colourName =
            i < colourNames.size() ? oneLine(colourNames[i]) : QByteArray();
        out += colourNumbers(entries[size_t(i)], 3) + '\t' +
               (colourName.isEmpty() ? "Index " + QByteArray::number(i) : colourName) + '\n';
    }
    return out;
}

} // namespace brantel
