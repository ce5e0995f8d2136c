#pragma once
// The answers of one run to the palette choice given "for every picture of palette index N
// in this run", so that a batch asks once for each index.

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace brantel {

class RunPaletteChoices {
public:
    // Nothing when no such answer was given for the index; an empty path when the user
    // closed the choice, so that no palette is chosen for any picture of that index.
    std::optional<QString> answerFor(std::int32_t paletteIndex) const
    {
        const auto known = m_answers.constFind(paletteIndex);
        return known == m_answers.cend() ? std::nullopt : std::optional<QString>(*known);
    }
    void remember(std::int32_t paletteIndex, const QString& path)
    {
        m_answers.insert(paletteIndex, path);
    }
    void forget() { m_answers.clear(); }

private:
    QHash<std::int32_t, QString> m_answers;
};

} // namespace brantel
