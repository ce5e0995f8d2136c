#include "settings.h"

#include "platform/settings_store.h"

#include <QDir>

namespace brantel {

namespace {

struct TextSetting {
    Setting setting;
    QString State::*variable;
    QString (*fallback)(const ProgramFolders&);
};

struct FlagSetting {
    Setting setting;
    bool State::*variable;
    bool fallback;
};

// In the order they are read and written.
constexpr TextSetting kTexts[] = {
    {Setting::Source, &State::SourceDir, [](const ProgramFolders& f) { return f.gameDefault; }},
    {Setting::Dest, &State::DestDir, [](const ProgramFolders& f) { return f.destination; }},
    {Setting::PalDir, &State::PaletteDir, [](const ProgramFolders& f) { return f.data(); }},
    {Setting::Palette, &State::DefaultPalette,
     [](const ProgramFolders& f) { return f.basePalette(); }},
};

constexpr FlagSetting kFlags[] = {
    {Setting::ShowPal, &State::ShowPal, true},     {Setting::ShowPrev, &State::ShowPrev, true},
    {Setting::AutoPrev, &State::AutoPrev, false},  {Setting::AutoPal, &State::AutoPal, true},
    {Setting::ResizeFit, &State::ResizeFit, true}, {Setting::Search, &State::Search, true},
};

} // namespace

void readSettings(State& s, const ProgramFolders& folders)
{
    const SettingsStore store;
    for (const TextSetting& setting : kTexts)
        s.*setting.variable = store.text(setting.setting, setting.fallback(folders));
    for (const FlagSetting& setting : kFlags)
        s.*setting.variable = store.flag(setting.setting, setting.fallback);
    // The default destination of an installed program is a folder of the user's that the
    // first start has to make; a folder the user chose is left as it is.
    if (s.DestDir == folders.destination)
        QDir().mkpath(s.DestDir);
}

void writeSettings(const State& s)
{
    SettingsStore store;
    for (const TextSetting& setting : kTexts)
        store.setText(setting.setting, s.*setting.variable);
    for (const FlagSetting& setting : kFlags)
        store.setFlag(setting.setting, s.*setting.variable);
}

} // namespace brantel
