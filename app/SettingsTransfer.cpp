#include "app/SettingsTransfer.h"

#include "pack/Files.h"
#include "platform/IniFile.h"

#include <array>
#include <type_traits>
#include <utility>

namespace {

constexpr std::string_view Application = "Application";
constexpr std::string_view Options = "Options";
// Named apart from "Fullscreen", so that a reader of the older keys meets
// nothing it knows in them.
constexpr std::array<std::string_view, 4> BoundsKeys{"Window Left", "Window Top", "Window Width", "Window Height"};

// A key telling whether the player chose the flag visited beside it, under a
// name no reader of the older keys knows.
struct TChoiceKey {
    std::string_view Name;
};
constexpr TChoiceKey AnimationsChosen{"Animations Chosen"};

// The one table of keys: each key with its section and the option it holds,
// whose type says how it is encoded (a flag as 1 or 0, the difficulty as an
// integer kept in its low byte, a folder as text, the bounds as four
// integers that count only together, a choice as 1 or 0 beside the flag it
// is about). Its default is the option's value before the visit. Reading,
// writing and the list of names all walk it. The keys of the first files
// come first, as they were; later ones follow them.
template <typename TSettingsRef, typename TVisit>
void VisitKeys(TSettingsRef &s, TVisit &&key)
{
    key(Application, "Fullscreen", s.Fullscreen);
    key(Options, "Enable Animations", s.EnableAnimations);
    key(Options, "Enable Sound Effects", s.EnableSoundEffects);
    key(Options, "Textures Folder", s.TexturesFolder);
    key(Options, "Play with PC", s.Player.PlayWithPC);
    key(Options, "Enable hints", s.Player.EnableHints);
    key(Options, "Show calculations", s.Player.ShowCalculations);
    key(Options, "Difficulty", s.Player.Difficulty);
    key(Application, BoundsKeys, s.WindowBounds);
    key(Options, AnimationsChosen, s.AnimationsChosen, s.EnableAnimations);
}

class TKeyReader {
public:
    explicit TKeyReader(const TIniText &ini) : FIni(ini) {}

    void operator()(std::string_view section, std::string_view key, bool &value) const
    {
        if (const auto read = FIni.IntegerValue(section, key))
            value = *read != 0;
    }
    void operator()(std::string_view section, std::string_view key, std::string &value) const
    {
        if (auto read = FIni.Value(section, key))
            value = std::move(*read);
    }
    // Not range-checked: a level past the hardest stays as it was written.
    void operator()(std::string_view section, std::string_view key, uint8_t &value) const
    {
        if (const auto read = FIni.IntegerValue(section, key))
            value = static_cast<uint8_t>(*read);
    }
    // All four or nothing: bounds with one part missing or mistyped say
    // nothing about where the window was.
    void operator()(std::string_view section, const std::array<std::string_view, 4> &keys,
                    std::optional<TWindowBounds> &value) const
    {
        std::array<int32_t, 4> parts{};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto read = FIni.IntegerValue(section, keys[i]);
            if (!read)
                return;
            parts[i] = *read;
        }
        value = TWindowBounds{parts[0], parts[1], parts[2], parts[3]};
    }
    // A file without the key was written before it existed, when only the
    // player could have switched the flag off.
    void operator()(std::string_view section, TChoiceKey key, bool &chosen, bool flag) const
    {
        if (const auto read = FIni.IntegerValue(section, key.Name))
            chosen = *read != 0;
        else
            chosen = !flag;
    }

private:
    const TIniText &FIni;
};

class TKeyWriter {
public:
    explicit TKeyWriter(TIniText &ini) : FIni(ini) {}

    void operator()(std::string_view section, std::string_view key, bool value) const
    {
        FIni.SetValue(section, key, value ? "1" : "0");
    }
    void operator()(std::string_view section, std::string_view key, const std::string &value) const
    {
        FIni.SetValue(section, key, value);
    }
    void operator()(std::string_view section, std::string_view key, uint8_t value) const
    {
        FIni.SetValue(section, key, std::to_string(value));
    }
    // Absent bounds are not written: the file keeps what it had.
    void operator()(std::string_view section, const std::array<std::string_view, 4> &keys,
                    const std::optional<TWindowBounds> &value) const
    {
        if (!value)
            return;
        const std::array<int32_t, 4> parts{value->Left, value->Top, value->Width, value->Height};
        for (std::size_t i = 0; i < keys.size(); ++i)
            FIni.SetValue(section, keys[i], std::to_string(parts[i]));
    }
    // Left out only where the file reads right without it: a flag on that
    // nobody chose, in a file that does not have the key.
    void operator()(std::string_view section, TChoiceKey key, bool chosen, bool flag) const
    {
        if (chosen || !flag || FIni.Value(section, key.Name))
            FIni.SetValue(section, key.Name, chosen ? "1" : "0");
    }

private:
    TIniText &FIni;
};

} // namespace

std::string SettingsFilePath()
{
    return Ferrow::AppDataFolder("Trisk", true, true, Ferrow::TAppDataKind::adkLocal) + std::string(SettingsFileName);
}

std::vector<TSettingsKey> SettingsKeys()
{
    std::vector<TSettingsKey> keys;
    const TSettings settings;
    VisitKeys(settings, [&keys](std::string_view section, const auto &name, const auto &...) {
        if constexpr (std::is_same_v<std::decay_t<decltype(name)>, TChoiceKey>)
            keys.push_back({section, name.Name});
        else if constexpr (std::is_convertible_v<decltype(name), std::string_view>)
            keys.push_back({section, name});
        else
            for (std::string_view part : name)
                keys.push_back({section, part});
    });
    return keys;
}

void TransferSettings(bool Load, TSettings &settings, const std::function<void()> &toggleFullscreen,
                      const std::string &fileName)
{
    TIniFile file(fileName);
    TIniText ini = file.Read();
    if (!Load) {
        VisitKeys(std::as_const(settings), TKeyWriter(ini));
        file.Write(ini);
        return;
    }
    // The value read is not stored by itself: at start-up the window is not
    // in full-screen mode yet, and the toggle, once everything else has been
    // read, both switches it and sets the flag.
    TSettings read = settings;
    VisitKeys(read, TKeyReader(ini));
    const bool fullscreen = std::exchange(read.Fullscreen, settings.Fullscreen);
    settings = std::move(read);
    if (fullscreen && toggleFullscreen)
        toggleFullscreen();
}

void TransferSettings(bool Load, TSettings &settings, const std::function<void()> &toggleFullscreen)
{
    TransferSettings(Load, settings, toggleFullscreen, SettingsFilePath());
}
