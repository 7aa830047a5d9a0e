/*
 * Builds the per-user data folder path and optionally creates it, and expands %NAME% and "shell:"
 * tokens in path text. AppDataFolder takes a platform root from RootFolder and appends the maker
 * folder and the subfolder, each ending in a backslash. With CreateFolders it passes each level to
 * ForceFolder, which turns the stored path into a native one before touching the disk.
 * ExpandPathVariables resolves shell folders from the Windows registry first, then environment
 * names.
 */
#include "pack/Files.h"

#include "pack/SysUtils.h"
#include "platform/Paths.h"
#include "platform/WideText.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <vector>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace Ferrow {

namespace {

// Folds ASCII letters only, so bytes above 127 compare exactly.
char FoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the Windows registry expansion calls this.
[[maybe_unused]] std::string LowerCase(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        c = FoldCase(c);
    return result;
}

// Position of the first occurrence of what in text, compared without regard to case.
std::size_t FindNoCase(std::string_view text, std::string_view what, std::size_t from = 0)
{
    // FindNoCase("C:\%Temp%", "%TEMP%") returns 3.
    if (what.size() > text.size())
        return std::string::npos;
    // The bound keeps the match inside the text; a start beyond the end returns npos.
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < what.size() && FoldCase(text[i + k]) == FoldCase(what[k]))
            ++k;
        if (k == what.size())
            return i;
    }
    return std::string::npos;
}

// The environment variable's value, or "" when it is not set.
std::string EnvironmentValue(const std::string &name)
{
#ifdef _WIN32
    const std::wstring wideName = WideFromUtf8(name);
    // The first call, with no buffer, reports the size needed including the terminator; 0 means
    // the variable is not set.
    const DWORD size = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    // If the value grew between the two calls, the second call returns a size of at least size
    // instead of a length, and the result is empty.
    value.resize(length < size ? length : 0);
    return Utf8FromWide(value);
#else
    if (name.empty())
        return {};
    const char *value = std::getenv(name.c_str());
    return value ? std::string(value) : std::string();
#endif
}

// Creates the folder and every missing parent; a folder that exists (links
// followed) is left alone.
void ForceFolder(std::string_view stored)
{
    std::string trimmed(stored);
    // Trailing backslashes are dropped but one character is kept: "C:\Data\\" becomes "C:\Data",
    // while "\" stays and is rejected below.
    while (trimmed.size() > 1 && trimmed.back() == '\\')
        trimmed.pop_back();
    if (trimmed.empty() || trimmed == "\\")
        throw std::filesystem::filesystem_error("Cannot create the folder: the path is empty",
                                                std::make_error_code(std::errc::invalid_argument));
    const std::filesystem::path folder = FsPath(trimmed);
    // is_directory follows links, so a link to a folder counts as present.
    if (std::filesystem::is_directory(folder))
        return;
    // A failure here throws filesystem_error.
    std::filesystem::create_directories(folder);
    // A file of that name, or a link to one, is no folder to keep files in.
    if (!std::filesystem::is_directory(folder))
        throw std::filesystem::filesystem_error("Cannot create the folder", folder,
                                                std::make_error_code(std::errc::not_a_directory));
}

std::string WithBackslash(std::string path)
{
    // Adds one backslash at most; an empty path becomes "\".
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path;
}

#ifdef _WIN32

std::string RootFolder(TAppDataKind Kind)
{
    // Versions below 6.0 use the fixed per-user path and ignore Kind.
    if (WindowsVersion() < 6.0f)
        return SystemDriveName() + "\\Documents and Settings\\" + CurrentUserName() + "\\Application Data\\";
    switch (Kind) {
    case TAppDataKind::adkRoaming: return ExpandPathVariables("%APPDATA%\\");
    case TAppDataKind::adkLocalLow: return ExpandPathVariables("%userprofile%\\AppData\\LocalLow\\");
    case TAppDataKind::adkLocal: break;
    }
    return ExpandPathVariables("%LOCALAPPDATA%\\");
}

// Replaces, in Text, every "shell:" + value name of the key by the value's
// folder, for the names the lower-cased text mentions.
void ExpandFromShellFoldersKey(HKEY root, const wchar_t *keyName, std::string &Text)
{
    HKEY key = nullptr;
    // When the key cannot be opened, Text stays unchanged.
    if (::RegOpenKeyExW(root, keyName, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    std::vector<std::wstring> names;
    // Names are collected before any query. Enumeration ends at the first failing index, which
    // includes running out of values.
    for (DWORD index = 0;; ++index) {
        wchar_t name[16384];
        DWORD nameLength = static_cast<DWORD>(std::size(name));
        if (::RegEnumValueW(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, nameLength);
    }
    for (const std::wstring &wideName : names) {
        // Both the token and the text are lower-cased for the check, so only the names the text
        // mentions are read.
        const std::string token = "shell:" + LowerCase(Utf8FromWide(wideName));
        if (LowerCase(Text).find(token) == std::string::npos)
            continue;
        DWORD type = 0, size = 0;
        if (::RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS
            || (type != REG_SZ && type != REG_EXPAND_SZ))
            continue;
        // The size is in bytes; one extra character leaves room for a terminator the stored value
        // may lack.
        std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
        if (::RegQueryValueExW(key, wideName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE *>(value.data()), &size)
            != ERROR_SUCCESS)
            continue;
        // Cuts the value at its first NUL.
        value.resize(wcsnlen(value.c_str(), size / sizeof(wchar_t)));
        const std::string folder = Utf8FromWide(value);
        // The search resumes after the inserted folder, so a folder whose path contains the token
        // is not expanded again.
        for (std::size_t at = FindNoCase(Text, token); at != std::string::npos;
             at = FindNoCase(Text, token, at + folder.size()))
            Text.replace(at, token.size(), folder);
    }
    ::RegCloseKey(key);
}

#else

// The base folders of the XDG convention; a relative value counts as unset.
std::string XdgFolder(const char *variable, const char *underHome)
{
    // An empty or relative value falls back to the home folder.
    const std::string value = EnvironmentValue(variable);
    if (!value.empty() && value.front() == '/')
        return value;
    std::string home = EnvironmentValue("HOME");
    if (home.empty() || home.front() != '/') {
        // When HOME is unset or relative, the effective user's password entry gives the home
        // folder.
        const passwd *entry = ::getpwuid(::geteuid());
        if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
            throw std::filesystem::filesystem_error("Cannot find the home folder",
                                                    std::make_error_code(std::errc::no_such_file_or_directory));
        home = entry->pw_dir;
    }
    return home + "/" + underHome;
}

std::string RootFolder(TAppDataKind Kind)
{
    const std::string native = Kind == TAppDataKind::adkRoaming ? XdgFolder("XDG_CONFIG_HOME", ".config")
                                                                : XdgFolder("XDG_DATA_HOME", ".local/share");
    // Converts the native path to the stored backslash form.
    return StoredPath(native);
}

#endif

} // namespace

std::string AppDataFolder(std::string_view SubFolder, bool InMakerFolder, bool CreateFolders, TAppDataKind Kind)
{
    // With InMakerFolder and SubFolder "Game" this gives root + "FerrowSoftware\Game\". The maker
    // folder is created before the subfolder.
    std::string path = WithBackslash(RootFolder(Kind));
    if (InMakerFolder) {
        path += MakerFolderName;
        if (CreateFolders)
            ForceFolder(path);
    }
    // An empty SubFolder leaves a trailing "\\", which ForceFolder trims before creating.
    path += std::string(SubFolder) + "\\";
    if (CreateFolders)
        ForceFolder(path);
    return path;
}

std::string ExpandPathVariables(std::string_view Text)
{
    // Shell folders come first, so a %NAME% inside a registered folder is expanded too.
    return ExpandEnvironmentNames(ExpandShellFolders(Text));
}

std::string ExpandEnvironmentNames(std::string_view Text)
{
    // Tokens are found in the original text and replaced in the result, and
    // the closing "%" of one token is where the search for the next begins:
    // so "%A%%B%" expands both names.
    std::string result(Text);
    std::size_t offset = 0;
    for (;;) {
        const std::size_t i = Text.find('%', offset);
        if (i == std::string_view::npos)
            break;
        const std::size_t j = Text.find('%', i + 1);
        if (j == std::string_view::npos)
            break;
        const std::string_view token = Text.substr(i, j - i + 1);
        // "%%" yields an empty name; its value is empty, so the token stays.
        const std::string value = EnvironmentValue(std::string(token.substr(1, token.size() - 2)));
        if (!value.empty()) {
            // Replaces the first remaining occurrence in result, case-insensitively, so repeated
            // tokens are replaced one per pass.
            const std::size_t at = FindNoCase(result, token);
            if (at != std::string::npos)
                result.replace(at, token.size(), value);
        }
        offset = j;
    }
    return result;
}

std::string ExpandShellFolders(std::string_view Text)
{
    std::string result(Text);
#ifdef _WIN32
    // Without a lower-case "shell:" the registry is never opened.
    if (result.find("shell:") == std::string::npos)
        return result;
    // The machine-wide list runs first; a name it replaces is no longer in the text when the
    // current user's list is read.
    ExpandFromShellFoldersKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\", result);
    ExpandFromShellFoldersKey(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\", result);
#endif
    return result;
}

} // namespace Ferrow
