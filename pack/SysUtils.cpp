#include "pack/SysUtils.h"

#include "pack/Files.h"
#include "platform/WideText.h"

#include <mutex>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <cerrno>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#endif

namespace Ferrow {

namespace {

struct TCommandLine {
    std::mutex Lock;
    std::vector<std::string> Params;
};

TCommandLine &CommandLine()
{
    static TCommandLine commandLine;
    return commandLine;
}

} // namespace

#ifdef _WIN32

float WindowsVersion()
{
    // GetVersionEx reports what the program's manifest claims, not the
    // system; the kernel's own call tells the truth.
    using TRtlGetVersion = LONG(WINAPI *)(OSVERSIONINFOW *);
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll")) {
        // Through the generic function pointer type, which any other may be cast from.
        const auto proc = reinterpret_cast<void (*)()>(::GetProcAddress(ntdll, "RtlGetVersion"));
        if (const auto get = reinterpret_cast<TRtlGetVersion>(proc))
            get(&info);
    }
    return static_cast<float>(info.dwMajorVersion) + static_cast<float>(info.dwMinorVersion) / 10.0f;
}

std::string CurrentUserName()
{
    wchar_t buffer[1024];
    DWORD length = static_cast<DWORD>(std::size(buffer));
    if (!::GetUserNameW(buffer, &length))
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
    return Utf8FromWide(std::wstring_view(buffer, length > 0 ? length - 1 : 0)); // less the terminating null
}

void SetCommandLine(int, const char *const *)
{
    // main()'s arguments are in the ANSI code page; the wide command line
    // keeps every character of a path.
    std::vector<std::string> params;
    int count = 0;
    if (wchar_t **args = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            params.push_back(Utf8FromWide(args[i]));
        ::LocalFree(args);
    }
    std::lock_guard guard(CommandLine().Lock);
    CommandLine().Params = std::move(params);
}

#else

float WindowsVersion()
{
    utsname names{};
    if (::uname(&names) != 0)
        return 0.0f;
    // "6.1.0-18-amd64" -> 6 + 1 / 10
    unsigned major = 0, minor = 0;
    const char *p = names.release;
    while (*p >= '0' && *p <= '9') major = major * 10 + static_cast<unsigned>(*p++ - '0');
    if (*p == '.')
        for (++p; *p >= '0' && *p <= '9';) minor = minor * 10 + static_cast<unsigned>(*p++ - '0');
    return static_cast<float>(major) + static_cast<float>(minor) / 10.0f;
}

std::string CurrentUserName()
{
    passwd entry{};
    passwd *found = nullptr;
    std::vector<char> buffer(16384);
    const int error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    if (error != 0)
        throw std::system_error(error, std::system_category(), "Cannot get the user name");
    if (!found)
        throw std::system_error(ENOENT, std::system_category(), "Cannot get the user name");
    return found->pw_name;
}

void SetCommandLine(int argc, const char *const *argv)
{
    std::vector<std::string> params;
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        params.emplace_back(argv[i]);
    std::lock_guard guard(CommandLine().Lock);
    CommandLine().Params = std::move(params);
}

#endif

std::string SystemDriveName()
{
    return ExpandEnvironmentNames("%SYSTEMDRIVE%");
}

int ParamCount()
{
    std::lock_guard guard(CommandLine().Lock);
    const auto count = CommandLine().Params.size();
    return count > 0 ? static_cast<int>(count) - 1 : 0;
}

std::string CommandParam(int Index)
{
    std::string param;
    {
        std::lock_guard guard(CommandLine().Lock);
        const auto &params = CommandLine().Params;
        if (Index < 0 || static_cast<std::size_t>(Index) >= params.size())
            return {};
        param = params[static_cast<std::size_t>(Index)];
    }
    // Index 0 is the program's own path, no switch: on systems where paths
    // begin with "/" it must come back as it is.
    if (Index > 0 && !param.empty() && param.front() == '/')
        param.front() = '-';
    return param;
}

} // namespace Ferrow
