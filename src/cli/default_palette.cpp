/*
 * Looks up the desktop program's palette setting, with the base palette as its fallback, and tells
 * a run whether it has a palette source.
 */
#include "default_palette.h"

#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "translated_text.h"

namespace brantel::cli {

QString desktopDefaultPalette()
{
    return SettingsStore().text(Setting::Palette, programFolders().basePalette());
}

bool hasPalette(const PaletteSource& palettes, Console& console)
{
    // Only emptiness is tested, so a path to a missing file still counts.
    if (!palettes.file.isEmpty() || !palettes.folder.isEmpty())
        return true;
    console.problem(QStringLiteral("brantel-cli"), tr("No palette: give --palette FILE or "
                                                      "--palette-dir DIR, or choose a default "
                                                      "palette in the desktop program."));
    return false;
}

} // namespace brantel::cli
