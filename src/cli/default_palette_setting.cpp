/*
 * Reads the stored palette setting through QSettings; a key never set gives an empty string.
 */
#include "default_palette_setting.h"

#include <QSettings>

namespace brantel::cli {

QString defaultPaletteSetting()
{
    const QSettings settings(QStringLiteral("Brantel"), QStringLiteral("Brantel"));
    return settings.value(QStringLiteral("Settings/Palette")).toString();
}

} // namespace brantel::cli
