#include "app/SettingsTransfer.h"

#include "pack/Files.h"
#include "platform/IniFile.h"
#include "platform/StrToInt.h"

#include <array>

namespace {

constexpr std::string_view Application = "Application";
constexpr std::string_view Options = "Options";
// Named apart from "Fullscreen", so that a reader of the older keys meets
// nothing it knows in them.
constexpr std::array<std::string_view, 4> BoundsKeys{"Window Left", "Window Top", "Window Width", "Window Height"};

// An integer as the other keys read it (decimal, or hexadecimal after "0x"),
// or nothing for a key that is missing or holds anything else.
std::optional<int32_t> ReadOptionalInteger(const TIniFile &ini, std::string_view section, std::string_view key)
{
    return TryStrToInt(ini.ReadString(section, key, ""), TIntNotation::inDecimalOrHex);
}

// All four or nothing: bounds with one part missing or mistyped say nothing
// about where the window was.
std::optional<TWindowBounds> ReadWindowBounds(const TIniFile &ini)
{
    std::array<int32_t, 4> values{};
    for (std::size_t i = 0; i < BoundsKeys.size(); ++i) {
        const auto value = ReadOptionalInteger(ini, Application, BoundsKeys[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return TWindowBounds{values[0], values[1], values[2], values[3]};
}

void WriteWindowBounds(TIniFile &ini, const TWindowBounds &b)
{
    const std::array<int32_t, 4> values{b.Left, b.Top, b.Width, b.Height};
    for (std::size_t i = 0; i < BoundsKeys.size(); ++i)
        ini.WriteInteger(Application, BoundsKeys[i], values[i]);
}

void ReadSettings(const TIniFile &ini, TSettings &s, const std::function<void()> &toggleFullscreen)
{
    // The value read is not stored by itself: at start-up the window is not
    // in full-screen mode yet, and the toggle both switches it and sets the flag.
    if (ini.ReadBool(Application, "Fullscreen", s.Fullscreen) && toggleFullscreen)
        toggleFullscreen();
    s.EnableAnimations = ini.ReadBool(Options, "Enable Animations", s.EnableAnimations);
    s.EnableSoundEffects = ini.ReadBool(Options, "Enable Sound Effects", s.EnableSoundEffects);
    s.TexturesFolder = ini.ReadString(Options, "Textures Folder", s.TexturesFolder);
    TPlayerOptions &p = s.Player;
    p.PlayWithPC = ini.ReadBool(Options, "Play with PC", p.PlayWithPC);
    p.EnableHints = ini.ReadBool(Options, "Enable hints", p.EnableHints);
    p.ShowCalculations = ini.ReadBool(Options, "Show calculations", p.ShowCalculations);
    p.Difficulty = static_cast<uint8_t>(ini.ReadInteger(Options, "Difficulty", p.Difficulty));
    if (auto bounds = ReadWindowBounds(ini))
        s.WindowBounds = bounds;
}

void WriteSettings(TIniFile &ini, const TSettings &s)
{
    ini.WriteBool(Application, "Fullscreen", s.Fullscreen);
    ini.WriteBool(Options, "Enable Animations", s.EnableAnimations);
    ini.WriteBool(Options, "Enable Sound Effects", s.EnableSoundEffects);
    ini.WriteString(Options, "Textures Folder", s.TexturesFolder);
    const TPlayerOptions &p = s.Player;
    ini.WriteBool(Options, "Play with PC", p.PlayWithPC);
    ini.WriteBool(Options, "Enable hints", p.EnableHints);
    ini.WriteBool(Options, "Show calculations", p.ShowCalculations);
    ini.WriteInteger(Options, "Difficulty", p.Difficulty);
    if (s.WindowBounds)
        WriteWindowBounds(ini, *s.WindowBounds);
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
