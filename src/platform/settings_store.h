#pragma once
// The per-user settings store: organisation and application "Brantel", group "Settings".
// Flags are kept as the words True and False.

#include <QSettings>
#include <QString>

namespace brantel {

class SettingsStore {
public:
    SettingsStore();

    QString text(const QString& key, const QString& fallback) const;
    // True or False in any letter case, or a number (non-zero is true); anything else, or
    // a missing key, gives the fallback.
    bool flag(const QString& key, bool fallback) const;

    void setText(const QString& key, const QString& value);
    void setFlag(const QString& key, bool value);

private:
    QString key(const QString& name) const;

    QSettings m_settings;
};

} // namespace brantel
