#include "settings_store.h"

namespace brantel {

SettingsStore::SettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brantel"),
                 QStringLiteral("Brantel"))
{}

QString SettingsStore::key(const QString& name) const
{
    return QStringLiteral("Settings/") + name;
}

QString SettingsStore::text(const QString& name, const QString& fallback) const
{
    return m_settings.value(key(name), fallback).toString();
}

bool SettingsStore::flag(const QString& name, bool fallback) const
{
    const QString stored = text(name, {}).trimmed();
    if (stored.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (stored.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    return isNumber ? number != 0 : fallback;
}

void SettingsStore::setText(const QString& name, const QString& value)
{
    m_settings.setValue(key(name), value);
}

void SettingsStore::setFlag(const QString& name, bool value)
{
    setText(name, value ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace brantel
