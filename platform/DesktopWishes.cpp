#include "platform/DesktopWishes.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#if TRISK_HAVE_GIO
#include <gio/gio.h>
#endif

std::string_view WishName(TWish Wish)
{
    switch (Wish) {
    case TWish::No: return "no";
    case TWish::Yes: return "yes";
    case TWish::NoAnswer: break;
    }
    return "no answer";
}

namespace {

TWish FirstAnswer(TWish First, TWish Then)
{
    return First != TWish::NoAnswer ? First : Then;
}

} // namespace

TDesktopWishes CombineWishes(const TDesktopWishes &First, const TDesktopWishes &Then)
{
    return {FirstAnswer(First.ReducedMotion, Then.ReducedMotion), FirstAnswer(First.HighContrast, Then.HighContrast)};
}

TDesktopWishes CombineWishes(const std::vector<TWishReader> &Readers, TDesktopWishes Known)
{
    for (const TWishReader &read : Readers) {
        if (Known.Complete())
            break;
        Known = CombineWishes(Known, read());
    }
    return Known;
}

std::vector<TWishReader> DesktopSettingsReaders()
{
#ifdef _WIN32
    return {[] { return ReadWindowsWishes(); }};
#else
    return {[] { return ReadGnomeWishes(); }, [] { return ReadKdeWishes(); }};
#endif
}

// ---- GNOME ----

#if TRISK_HAVE_GIO

namespace {

struct TGObjectUnref {
    void operator()(gpointer Object) const { g_object_unref(Object); }
};
struct TVariantUnref {
    void operator()(GVariant *Value) const { g_variant_unref(Value); }
};
struct TSchemaUnref {
    void operator()(GSettingsSchema *Schema) const { g_settings_schema_unref(Schema); }
};
struct TSchemaKeyUnref {
    void operator()(GSettingsSchemaKey *Key) const { g_settings_schema_key_unref(Key); }
};
using TVariant = std::unique_ptr<GVariant, TVariantUnref>;

TWish WishFrom(bool Yes)
{
    return Yes ? TWish::Yes : TWish::No;
}

// The boolean Key of schema SchemaId, where it was set by someone; nothing
// where the schema, the key or a fixed path is missing, the key is not a
// boolean, or it holds the schema's default untouched.
std::optional<bool> ReadSetBoolean(GSettingsSchemaSource *Source, const char *SchemaId, const char *Key)
{
    const std::unique_ptr<GSettingsSchema, TSchemaUnref> schema(
        g_settings_schema_source_lookup(Source, SchemaId, TRUE));
    // Without a path the schema is relocatable, and opening it without one
    // would abort the program.
    if (!schema || g_settings_schema_get_path(schema.get()) == nullptr ||
        !g_settings_schema_has_key(schema.get(), Key))
        return std::nullopt;
    const std::unique_ptr<GSettingsSchemaKey, TSchemaKeyUnref> key(g_settings_schema_get_key(schema.get(), Key));
    if (!g_variant_type_equal(g_settings_schema_key_get_value_type(key.get()), G_VARIANT_TYPE_BOOLEAN))
        return std::nullopt;

    const std::unique_ptr<GSettings, TGObjectUnref> settings(g_settings_new_full(schema.get(), nullptr, nullptr));
    const TVariant value(g_settings_get_value(settings.get(), Key));
    const TVariant own(g_settings_get_user_value(settings.get(), Key));
    const TVariant schemaDefault(g_settings_schema_key_get_default_value(key.get()));
    if (!own && g_variant_equal(value.get(), schemaDefault.get()))
        return std::nullopt;
    return g_variant_get_boolean(value.get()) != FALSE;
}

} // namespace

TDesktopWishes ReadGnomeWishes()
{
    // Not owned: the default source lives as long as the process.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (source == nullptr) // no schemas installed at all
        return {};
    TDesktopWishes wishes;
    if (const auto animations = ReadSetBoolean(source, "org.gnome.desktop.interface", "enable-animations"))
        wishes.ReducedMotion = WishFrom(!*animations);
    if (const auto contrast = ReadSetBoolean(source, "org.gnome.desktop.a11y.interface", "high-contrast"))
        wishes.HighContrast = WishFrom(*contrast);
    return wishes;
}

#else

TDesktopWishes ReadGnomeWishes()
{
    return {};
}

#endif

// ---- KDE ----

namespace {

std::string_view Trimmed(std::string_view Text)
{
    const auto first = Text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = Text.find_last_not_of(" \t\r");
    return Text.substr(first, last - first + 1);
}

// One kdeglobals file's [KDE] AnimationDurationFactor, as KConfig reads it.
struct TKdeEntry {
    std::string Value;
    bool Immutable = false;
};

// A group line such as "[KDE]" or "[KDE][$i]": whether it opens the group
// KDE, and whether it locks it.
struct TKdeGroup {
    bool IsKde = false;
    bool Immutable = false;
};

TKdeGroup ParseGroupLine(std::string_view Line)
{
    std::vector<std::string_view> parts;
    while (!Line.empty() && Line.front() == '[') {
        const auto close = Line.find(']');
        if (close == std::string_view::npos)
            return {};
        parts.push_back(Line.substr(1, close - 1));
        Line = Line.substr(close + 1);
    }
    TKdeGroup group;
    if (!parts.empty() && parts.back() == "$i") {
        group.Immutable = true;
        parts.pop_back();
    }
    // "[KDE][Something]" is a group inside KDE, not KDE itself.
    group.IsKde = parts.size() == 1 && parts.front() == "KDE";
    return group;
}

std::optional<TKdeEntry> ReadKdeglobals(const std::filesystem::path &File)
{
    std::ifstream in(File);
    if (!in)
        return std::nullopt;
    std::optional<TKdeEntry> found;
    bool fileImmutable = false;
    bool seenGroup = false;
    TKdeGroup group;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text = Trimmed(line);
        if (text.empty() || text.front() == '#')
            continue;
        if (text.front() == '[') {
            // "[$i]" before every group locks the whole file.
            if (text == "[$i]" && !seenGroup) {
                fileImmutable = true;
                continue;
            }
            seenGroup = true;
            group = ParseGroupLine(text);
            continue;
        }
        if (!group.IsKde)
            continue;
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string_view name = Trimmed(text.substr(0, equals));
        bool immutable = false;
        // Options follow the name in brackets: "[$i]" locks the entry; a
        // locale ("[de]") makes it another entry.
        if (const auto open = name.find('['); open != std::string_view::npos) {
            const std::string_view options = name.substr(open);
            name = name.substr(0, open);
            if (options.size() < 3 || options[1] != '$' || options.back() != ']')
                continue;
            immutable = options.find('i') != std::string_view::npos;
        }
        if (name != "AnimationDurationFactor")
            continue;
        // The file's last line for the key holds, as in KConfig.
        found = TKdeEntry{std::string(Trimmed(text.substr(equals + 1))), immutable || group.Immutable};
    }
    if (found && fileImmutable)
        found->Immutable = true;
    return found;
}

// 0 turns animations off; a positive factor slows or speeds them. Anything
// else is not a value KDE writes.
TWish ReducedMotionFromFactor(std::string_view Text)
{
    double factor = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), factor);
    if (error != std::errc() || end != Text.data() + Text.size() || !std::isfinite(factor) || factor < 0)
        return TWish::NoAnswer;
    return factor == 0 ? TWish::Yes : TWish::No;
}

} // namespace

TDesktopWishes ReadKdeWishes(const std::vector<std::filesystem::path> &Folders)
{
    // From the folder that yields to all others to the one that wins, so
    // that an immutable entry can stop the later ones.
    std::optional<TKdeEntry> entry;
    for (auto folder = Folders.rbegin(); folder != Folders.rend(); ++folder) {
        if (entry && entry->Immutable)
            break;
        if (auto found = ReadKdeglobals(*folder / "kdeglobals"))
            entry = std::move(found);
    }
    TDesktopWishes wishes;
    if (entry)
        wishes.ReducedMotion = ReducedMotionFromFactor(entry->Value);
    return wishes;
}

TDesktopWishes ReadKdeWishes()
{
    return ReadKdeWishes(KdeConfigFolders());
}

std::vector<std::filesystem::path> KdeConfigFolders()
{
    auto variable = [](const char *Name) -> std::string {
        const char *value = std::getenv(Name);
        return value ? value : "";
    };
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path home = variable("XDG_CONFIG_HOME");
    if (home.is_absolute())
        folders.push_back(home);
    else if (const std::filesystem::path user = variable("HOME"); user.is_absolute())
        folders.push_back(user / ".config");

    std::string dirs = variable("XDG_CONFIG_DIRS");
    if (dirs.empty())
        dirs = "/etc/xdg";
    std::string_view rest = dirs;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::filesystem::path folder = rest.substr(0, colon);
        if (folder.is_absolute())
            folders.push_back(folder);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return folders;
}

// ---- Windows ----

TDesktopWishes ReadWindowsWishes()
{
    TDesktopWishes wishes;
#ifdef _WIN32
    BOOL animations = TRUE;
    if (::SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
        wishes.ReducedMotion = animations ? TWish::No : TWish::Yes;
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    if (::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0))
        wishes.HighContrast = (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0 ? TWish::Yes : TWish::No;
#endif
    return wishes;
}
