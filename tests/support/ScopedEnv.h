/*
 * Sets or unsets an environment variable for the lifetime of one object and puts back the earlier
 * state when that object is destroyed. The constructor records the old value with Get before Set
 * changes it. The destructor hands that record back to Set, so a variable that was absent is
 * removed again rather than left empty. On Windows, Get and Set use the system's wide-character
 * environment and convert to and from UTF-8; elsewhere they use getenv, setenv and unsetenv.
 */
#pragma once
// Sets (or, given nothing, unsets) an environment variable for one scope.
// On Windows through the system's own environment, which the program reads
// there.

#include <cstdlib>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

// The variable that names the root of the per-user data folder.
#ifdef _WIN32
inline constexpr const char *DataRootVariable = "LOCALAPPDATA";
#else
inline constexpr const char *DataRootVariable = "XDG_DATA_HOME";
#endif

class TScopedEnv {
public:
    // Passing std::nullopt as the value removes the variable for the scope.
    TScopedEnv(const char *name, std::optional<std::string> value)
        : FName(name), FOld(Get(name))
    {
        Set(name, value);
    }
    ~TScopedEnv() { Set(FName.c_str(), FOld); }
    // Copying is deleted so that only one object restores a given saved value.
    TScopedEnv(const TScopedEnv &) = delete;
    TScopedEnv &operator=(const TScopedEnv &) = delete;

private:
#ifdef _WIN32
    // The tests' names and values are ASCII or UTF-8 paths.
    static std::wstring Wide(const std::string &text)
    {
        // The first call, with no output buffer, only asks for the length in wide characters; the
        // second fills a string of exactly that size.
        const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
        return wide;
    }
    static std::optional<std::string> Get(const char *name)
    {
        // The buffer holds the largest value Windows allows in an environment variable, 32767
        // characters plus the terminator.
        wchar_t buffer[32768];
        ::SetLastError(ERROR_SUCCESS);
        const DWORD length = ::GetEnvironmentVariableW(Wide(name).c_str(), buffer, 32768);
        // A length of 0 can also mean a variable that exists with an empty value, so only
        // ERROR_ENVVAR_NOT_FOUND counts as absent; that is why the last error is cleared before
        // the call.
        if (length == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND)
            return std::nullopt;
        // The returned length excludes the terminating null, so the converted string carries none.
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        std::string value(static_cast<std::size_t>(size), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), value.data(), size, nullptr, nullptr);
        return value;
    }
    static void Set(const char *name, const std::optional<std::string> &value)
    {
        ::SetEnvironmentVariableW(Wide(name).c_str(), value ? Wide(*value).c_str() : nullptr);
    }
#else
    static std::optional<std::string> Get(const char *name)
    {
        const char *old = std::getenv(name);
        return old ? std::optional<std::string>(old) : std::nullopt;
    }
    static void Set(const char *name, const std::optional<std::string> &value)
    {
        // Overwrite 1 replaces a value that is already set.
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
#endif

    std::string FName;
    // Holds std::nullopt when the variable did not exist before the constructor ran.
    std::optional<std::string> FOld;
};
