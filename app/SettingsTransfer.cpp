#include "app/SettingsTransfer.h"

#include "pack/Files.h"
#include "platform/IniFile.h"

namespace {

constexpr std::string_view Application = "Application";
constexpr std::string_view Options = "Options";

void ReadSettings(const TIniFile &ini, TSettings &s, const std::function<void()> &toggleFullscreen)
{
    // The value read is not stored by itself: at start-up the window is not
    // in full-screen mode yet, and the toggle both switches it and sets the flag.
    if (ini.ReadBool(Application, "Fullscreen", s.Fullscreen) && toggleFullscreen)
        toggleFullscreen();
    s.EnableAnimations = ini.ReadBool(Options, "Enable Animations", s.EnableAnimations);
    s.EnableSoundEffects = ini.ReadBool(Options, "Enable Sound Effects", s.EnableSoundEffects);
    s.TexturesFolder = ini.ReadString(Options, "Textures Folder", s.TexturesFolder);
    s.PlayWithPC = ini.ReadBool(Options, "Play with PC", s.PlayWithPC);
    s.EnableHints = ini.ReadBool(Options, "Enable hints", s.EnableHints);
    s.ShowCalculations = ini.ReadBool(Options, "Show calculations", s.ShowCalculations);
    s.Difficulty = static_cast<uint8_t>(ini.ReadInteger(Options, "Difficulty", s.Difficulty));
}

void WriteSettings(TIniFile &ini, const TSettings &s)
{
    ini.WriteBool(Application, "Fullscreen", s.Fullscreen);
    ini.WriteBool(Options, "Enable Animations", s.EnableAnimations);
    ini.WriteBool(Options, "Enable Sound Effects", s.EnableSoundEffects);
    ini.WriteString(Options, "Textures Folder", s.TexturesFolder);
    ini.WriteBool(Options, "Play with PC", s.PlayWithPC);
    ini.WriteBool(Options, "Enable hints", s.EnableHints);
    ini.WriteBool(Options, "Show calculations", s.ShowCalculations);
    ini.WriteInteger(Options, "Difficulty", s.Difficulty);
}

} // namespace

std::string SettingsFilePath()
{
    return Ferrow::AppDataFolder("Trisk", true, true, Ferrow::TAppDataKind::adkLocal) + std::string(SettingsFileName);
}

void TransferSettings(bool Load, TSettings &settings, const std::function<void()> &toggleFullscreen,
                      const std::string &fileName)
{
    TIniFile ini(fileName);
    if (Load)
        ReadSettings(ini, settings, toggleFullscreen);
    else
        WriteSettings(ini, settings);
}

void TransferSettings(bool Load, TSettings &settings, const std::function<void()> &toggleFullscreen)
{
    TransferSettings(Load, settings, toggleFullscreen, SettingsFilePath());
}
