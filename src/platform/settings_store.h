#pragma once
// The per-user settings store: organisation and application "Brantel", group "Settings".
// Flags are kept as the words True and False. The one place that knows the keys.

#include <QSettings>
#include <QString>

namespace brantel {

// The ten settings the program keeps between runs.
enum class Setting {
    Source,
    Dest,
    PalDir,
    Palette, // the default palette
    ShowPal,
    ShowPrev,
    AutoPrev,
    AutoPal,
    ResizeFit,
    Search,
};

class SettingsStore {
public:
    SettingsStore();

    QString text(Setting setting, const QString& fallback) const;
    // True or False in any letter case, or a number (non-zero is true); anything else, or
    // a missing key, gives the fallback.
    bool flag(Setting setting, bool fallback) const;

    void setText(Setting setting, const QString& value);
    void setFlag(Setting setting, bool value);

private:
    static QString key(Setting setting);

    QSettings m_settings;
};

} // namespace brantel
