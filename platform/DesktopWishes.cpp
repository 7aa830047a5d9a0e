#include "platform/DesktopWishes.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#ifdef _WIN32
#include <windows.h>
#endif

#if TRISK_HAVE_GIO
#include <dlfcn.h>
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

std::string Variable(const char *Name)
{
    const char *value = std::getenv(Name);
    return value ? value : "";
}

// $XDG_CONFIG_HOME, by default ~/.config; nothing where neither is an
// absolute path.
std::optional<std::filesystem::path> UserConfigFolder()
{
    const std::filesystem::path home = Variable("XDG_CONFIG_HOME");
    if (home.is_absolute())
        return home;
    if (const std::filesystem::path user = Variable("HOME"); user.is_absolute())
        return user / ".config";
    return std::nullopt;
}

// The absolute folders of a colon-separated list in the variable Name, or in
// Default where it is empty; relative entries are skipped, as the XDG rules
// say.
std::vector<std::filesystem::path> FolderList(const char *Name, const char *Default)
{
    std::string list = Variable(Name);
    if (list.empty())
        list = Default;
    std::vector<std::filesystem::path> folders;
    std::string_view rest = list;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::filesystem::path folder = rest.substr(0, colon);
        if (folder.is_absolute())
            folders.push_back(folder);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return folders;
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

// Whether anyone could have set a GNOME key. GSettings keeps what the player
// or an administrator set in dconf's databases (the player's, and those a
// dconf profile names) or, with GIO's keyfile backend, in key files. Where
// none of them exists every key holds its schema's default, which is no
// answer: GIO is not even loaded.
bool GnomeKeysMayBeSet()
{
    std::error_code error;
    const auto exists = [&error](const std::filesystem::path &Path) { return std::filesystem::exists(Path, error); };
    const std::optional<std::filesystem::path> config = UserConfigFolder();
    const std::string backend = Variable("GSETTINGS_BACKEND");
    if (backend == "memory")
        return false;
    if (backend == "keyfile")
        return !config || exists(*config / "glib-2.0/settings/keyfile") ||
               exists("/etc/glib-2.0/settings/defaults");
    if (!backend.empty() && backend != "dconf")
        return true; // a backend of its own: only GIO knows
    if (!config || !Variable("DCONF_PROFILE").empty() || exists(*config / "dconf/user") ||
        exists("/etc/dconf/profile/user"))
        return true;
    for (const std::filesystem::path &folder : FolderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        if (exists(folder / "dconf/profile/user"))
            return true;
    return false;
}

// GIO's functions, looked up when GNOME's keys are first read: loading GIO
// and its types costs a start about 3 MB, which a program that never reads
// them (a portal answered, or nobody could have set a key) does not pay. The
// library stays loaded for the rest of the run, as GIO expects.
struct TGio {
    decltype(&g_object_unref) ObjectUnref = nullptr;
    decltype(&g_variant_unref) VariantUnref = nullptr;
    decltype(&g_variant_equal) VariantEqual = nullptr;
    decltype(&g_variant_get_boolean) VariantGetBoolean = nullptr;
    decltype(&g_variant_type_equal) VariantTypeEqual = nullptr;
    decltype(&g_settings_schema_source_get_default) SchemaSourceGetDefault = nullptr;
    decltype(&g_settings_schema_source_lookup) SchemaSourceLookup = nullptr;
    decltype(&g_settings_schema_unref) SchemaUnref = nullptr;
    decltype(&g_settings_schema_get_path) SchemaGetPath = nullptr;
    decltype(&g_settings_schema_has_key) SchemaHasKey = nullptr;
    decltype(&g_settings_schema_get_key) SchemaGetKey = nullptr;
    decltype(&g_settings_schema_key_unref) SchemaKeyUnref = nullptr;
    decltype(&g_settings_schema_key_get_value_type) SchemaKeyGetValueType = nullptr;
    decltype(&g_settings_schema_key_get_default_value) SchemaKeyGetDefaultValue = nullptr;
    decltype(&g_settings_new_full) SettingsNewFull = nullptr;
    decltype(&g_settings_get_value) SettingsGetValue = nullptr;
    decltype(&g_settings_get_user_value) SettingsGetUserValue = nullptr;
};

// Null where GIO cannot be loaded or lacks a function: no answer, as without
// GIO at all.
const TGio *Gio()
{
    static const std::optional<TGio> gio = []() -> std::optional<TGio> {
        void *library = ::dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr)
            return std::nullopt;
        TGio found;
        bool complete = true;
        const auto find = [&](auto &Function, const char *Name) {
            Function = reinterpret_cast<std::remove_reference_t<decltype(Function)>>(::dlsym(library, Name));
            complete = complete && Function != nullptr;
        };
        find(found.ObjectUnref, "g_object_unref");
        find(found.VariantUnref, "g_variant_unref");
        find(found.VariantEqual, "g_variant_equal");
        find(found.VariantGetBoolean, "g_variant_get_boolean");
        find(found.VariantTypeEqual, "g_variant_type_equal");
        find(found.SchemaSourceGetDefault, "g_settings_schema_source_get_default");
        find(found.SchemaSourceLookup, "g_settings_schema_source_lookup");
        find(found.SchemaUnref, "g_settings_schema_unref");
        find(found.SchemaGetPath, "g_settings_schema_get_path");
        find(found.SchemaHasKey, "g_settings_schema_has_key");
        find(found.SchemaGetKey, "g_settings_schema_get_key");
        find(found.SchemaKeyUnref, "g_settings_schema_key_unref");
        find(found.SchemaKeyGetValueType, "g_settings_schema_key_get_value_type");
        find(found.SchemaKeyGetDefaultValue, "g_settings_schema_key_get_default_value");
        find(found.SettingsNewFull, "g_settings_new_full");
        find(found.SettingsGetValue, "g_settings_get_value");
        find(found.SettingsGetUserValue, "g_settings_get_user_value");
        if (!complete)
            return std::nullopt;
        return found;
    }();
    return gio ? &*gio : nullptr;
}

struct TGObjectUnref {
    void operator()(gpointer Object) const { Gio()->ObjectUnref(Object); }
};
struct TVariantUnref {
    void operator()(GVariant *Value) const { Gio()->VariantUnref(Value); }
};
struct TSchemaUnref {
    void operator()(GSettingsSchema *Schema) const { Gio()->SchemaUnref(Schema); }
};
struct TSchemaKeyUnref {
    void operator()(GSettingsSchemaKey *Key) const { Gio()->SchemaKeyUnref(Key); }
};
using TVariant = std::unique_ptr<GVariant, TVariantUnref>;

TWish WishFrom(bool Yes)
{
    return Yes ? TWish::Yes : TWish::No;
}

// The boolean Key of schema SchemaId, where it was set by someone; nothing
// where the schema, the key or a fixed path is missing, the key is not a
// boolean, or it holds the schema's default untouched.
std::optional<bool> ReadSetBoolean(const TGio &Gio, GSettingsSchemaSource *Source, const char *SchemaId,
                                   const char *Key)
{
    const std::unique_ptr<GSettingsSchema, TSchemaUnref> schema(Gio.SchemaSourceLookup(Source, SchemaId, TRUE));
    // Without a path the schema is relocatable, and opening it without one
    // would abort the program.
    if (!schema || Gio.SchemaGetPath(schema.get()) == nullptr || !Gio.SchemaHasKey(schema.get(), Key))
        return std::nullopt;
    const std::unique_ptr<GSettingsSchemaKey, TSchemaKeyUnref> key(Gio.SchemaGetKey(schema.get(), Key));
    if (!Gio.VariantTypeEqual(Gio.SchemaKeyGetValueType(key.get()), G_VARIANT_TYPE_BOOLEAN))
        return std::nullopt;

    const std::unique_ptr<GSettings, TGObjectUnref> settings(Gio.SettingsNewFull(schema.get(), nullptr, nullptr));
    const TVariant value(Gio.SettingsGetValue(settings.get(), Key));
    const TVariant own(Gio.SettingsGetUserValue(settings.get(), Key));
    const TVariant schemaDefault(Gio.SchemaKeyGetDefaultValue(key.get()));
    if (!own && Gio.VariantEqual(value.get(), schemaDefault.get()))
        return std::nullopt;
    return Gio.VariantGetBoolean(value.get()) != FALSE;
}

} // namespace

TDesktopWishes ReadGnomeWishes()
{
    if (!GnomeKeysMayBeSet())
        return {};
    const TGio *gio = Gio();
    if (gio == nullptr)
        return {};
    // Not owned: the default source lives as long as the process.
    GSettingsSchemaSource *source = gio->SchemaSourceGetDefault();
    if (source == nullptr) // no schemas installed at all
        return {};
    TDesktopWishes wishes;
    if (const auto animations = ReadSetBoolean(*gio, source, "org.gnome.desktop.interface", "enable-animations"))
        wishes.ReducedMotion = WishFrom(!*animations);
    if (const auto contrast = ReadSetBoolean(*gio, source, "org.gnome.desktop.a11y.interface", "high-contrast"))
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
    std::vector<std::filesystem::path> folders;
    if (const auto home = UserConfigFolder())
        folders.push_back(*home);
    for (std::filesystem::path &folder : FolderList("XDG_CONFIG_DIRS", "/etc/xdg"))
        folders.push_back(std::move(folder));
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
