/*
 * Reads and writes the user's settings through one QSettings object, with their keys in a common
 * group. Text is the form used throughout: flag and setFlag go through text and setText, so a flag
 * is written as a word and interpreted when read.
 */
#include "settings_store.h"

namespace brantel {

SettingsStore::SettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brantel"),
                 QStringLiteral("Brantel"))
{}

QString SettingsStore::key(Setting setting)
{
    const auto inGroup = [](const char* name) {
        return QStringLiteral("Settings/") + QLatin1String(name);
    };
    switch (setting) {
    case Setting::Source:
        return inGroup("Source");
    case Setting::Dest:
        return inGroup("Dest");
    case Setting::PalDir:
        return inGroup("PalDir");
    case Setting::Palette:
        return inGroup("Palette");
    case Setting::ShowPal:
        return inGroup("ShowPal");
    case Setting::ShowPrev:
        return inGroup("ShowPrev");
    case Setting::AutoPrev:
        return inGroup("AutoPrev");
    case Setting::AutoPal:
        return inGroup("AutoPal");
    case Setting::ResizeFit:
        return inGroup("ResizeFit");
    case Setting::Search:
        // Leaves the switch for the return below, so that the function returns a key on every
        // path, even for a value outside the list.
        break;
    }
    return inGroup("Search");
}

QString SettingsStore::text(Setting setting, const QString& fallback) const
{
    return m_settings.value(key(setting), fallback).toString();
}

bool SettingsStore::flag(Setting setting, bool fallback) const
{
    const QString stored = text(setting, {}).trimmed();
    if (stored.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (stored.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    // Any number but zero is true: "1" and "-1" are, "0" is not. Text that is neither a word above
    // nor a number gives `fallback`.
    return isNumber ? number != 0 : fallback;
}

void SettingsStore::setText(Setting setting, const QString& value)
{
    m_settings.setValue(key(setting), value);
}

void SettingsStore::setFlag(Setting setting, bool value)
{
    setText(setting, value ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace brantel
