#include "settings.h"

#include "platform/settings_store.h"

#include <QDir>

namespace brantel {

namespace {

struct TextSetting {
    const char* key;
    QString State::*variable;
    QString (*fallback)(const ProgramFolders&);
};

struct FlagSetting {
    const char* key;
    bool State::*variable;
    bool fallback;
};

QString gameFolder(const ProgramFolders& folders)
{
    return folders.gameDefault;
}

QString destinationFolder(const ProgramFolders& folders)
{
    return folders.destination;
}

QString dataFolder(const ProgramFolders& folders)
{
    return folders.program + QStringLiteral("/data");
}

QString basePalette(const ProgramFolders& folders)
{
    return dataFolder(folders) + QStringLiteral("/base.pal");
}

// In the order they are read and written.
constexpr TextSetting kTexts[] = {
    {"Source", &State::SourceDir, gameFolder},
    {"Dest", &State::DestDir, destinationFolder},
    {"PalDir", &State::PaletteDir, dataFolder},
    {"Palette", &State::DefaultPalette, basePalette},
};

constexpr FlagSetting kFlags[] = {
    {"ShowPal", &State::ShowPal, true},     {"ShowPrev", &State::ShowPrev, true},
    {"AutoPrev", &State::AutoPrev, false},  {"AutoPal", &State::AutoPal, true},
    {"ResizeFit", &State::ResizeFit, true}, {"Search", &State::Search, true},
};

} // namespace

void readSettings(State& s, const ProgramFolders& folders)
{
    const SettingsStore store;
    for (const TextSetting& setting : kTexts)
        s.*setting.variable = store.text(QLatin1String(setting.key), setting.fallback(folders));
    for (const FlagSetting& setting : kFlags)
        s.*setting.variable = store.flag(QLatin1String(setting.key), setting.fallback);
    // The default destination of an installed program is a folder of the user's that the
    // first start has to make; a folder the user chose is left as it is.
    if (s.DestDir == folders.destination)
        QDir().mkpath(s.DestDir);
}

void writeSettings(const State& s)
{
    SettingsStore store;
    for (const TextSetting& setting : kTexts)
        store.setText(QLatin1String(setting.key), s.*setting.variable);
    for (const FlagSetting& setting : kFlags)
        store.setFlag(QLatin1String(setting.key), s.*setting.variable);
}

} // namespace brantel
