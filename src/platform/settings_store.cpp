/*
 * Keeps settings as text in one per-user QSettings object. Reads and writes alike go through
 * key(), which turns an enumerator into its key. Flags are a layer over the text functions,
 * written as words and read back more leniently.
 */
#include "settings_store.h"

#include <iterator>

namespace brantel {

SettingsStore::SettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brantel"),
                 QStringLiteral("Brantel"))
{}

QString SettingsStore::key(Setting setting)
{
    // In the order of Setting.
    static constexpr const char* kNames[] = {"Source",    "Dest",     "PalDir",   "Palette",
                                             "ShowPal",   "ShowPrev", "AutoPrev", "AutoPal",
                                             "ResizeFit", "Search"};
    // Ties the table's length to the last enumerator, Search. The order is not checked, so a name
    // has to move together with its enumerator.
    static_assert(std::size(kNames) == size_t(Setting::Search) + 1);
    return QStringLiteral("Settings/") + QLatin1String(kNames[int(setting)]);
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
    // A missing key arrives here as empty text, which is no number and so gives the fallback;
    // "0.0" gives false, "-1" true.
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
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
