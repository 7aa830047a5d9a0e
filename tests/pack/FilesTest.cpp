/*
 * Exercises the path and system helpers against a process environment that TScopedEnv redirects
 * into temporary folders. AppDataFolder is checked for where each data kind is rooted, whether the
 * maker folder is inserted, whether folders are created, what happens when the root variable is
 * unusable, and the error raised when a file blocks the path. Results come back in the stored form
 * with backslashes, so Native and Below turn expected stored paths into the native form before
 * comparing. The remaining tests cover %NAME% expansion, shell: folder names, command-line
 * switches and a few system facts, each with a Windows and a non-Windows variant.
 */
#include "pack/Files.h"
#include "pack/SysUtils.h"
#include "platform/Paths.h"
#include "platform/WideText.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#include <optional>

namespace {

using namespace Ferrow;

std::string Native(const std::filesystem::path &p) { return p.string(); }

// A stored path below a native folder, in the native form ("a\b" on Windows, "a/b" elsewhere).
std::string Below(const std::filesystem::path &folder, std::string_view stored)
{
    // Nothing is inserted between the two parts, so the stored text must supply the leading
    // separator, as in "\FerrowSoftware\Trisk\".
    return Native(folder) + NativePath(stored);
}

TEST(AppDataFolder, BuildsTheGamesFolderUnderTheDataRootAndCreatesBoth)
{
    const TTempFolder root;
    // Pointing DataRootVariable at the temporary folder is what makes the adkLocal result land
    // directly under it.
    const TScopedEnv data(DataRootVariable, Native(root.Path()));

    const std::string folder = AppDataFolder("Trisk", true, true, TAppDataKind::adkLocal);

    // The stored form uses backslash separators with a trailing one. FerrowSoftware sits above the
    // game folder because InMakerFolder is true.
    EXPECT_EQ(folder, root.Stored() + "FerrowSoftware\\Trisk\\");
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "FerrowSoftware"));
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "FerrowSoftware" / "Trisk"));
    EXPECT_EQ(NativePath(folder), Below(root.Path(), "\\FerrowSoftware\\Trisk\\"));
    // Asking again finds the folders there and changes nothing.
    EXPECT_EQ(AppDataFolder("Trisk", true, true, TAppDataKind::adkLocal), folder);
}

// One AppDataFolder call, together with the stored path (relative to the temporary folder) where
// its result should end up.
struct TRootCase {
    const char *Name;
    std::string SubFolder;
    TAppDataKind Kind;
    bool InMakerFolder;
    bool CreateFolders;
    std::string Expected; // below the temporary folder, stored form
};

// Where each kind of data folder has its root: the environment of the
// system, pointed into a temporary folder.
#ifdef _WIN32
struct TDataRoots {
    // Each data kind gets its own subfolder, so a result in the wrong root cannot match by
    // accident. LocalLow is reached through the profile folder rather than a variable of its own.
    explicit TDataRoots(const std::string &base)
        : Local("LOCALAPPDATA", base + "\\local"), Roaming("APPDATA", base + "\\roaming"),
          Profile("USERPROFILE", base + "\\profile")
    {
    }
    static constexpr const char *LocalRoot = "\\local", *RoamingRoot = "\\roaming",
                                *LocalLowRoot = "\\profile\\AppData\\LocalLow";
    TScopedEnv Local, Roaming, Profile;
};
#else
// Here local low shares the XDG data root with local. HOME is set as well, so any fallback also
// stays inside the temporary folder.
struct TDataRoots {
    explicit TDataRoots(const std::string &base)
        : Home("HOME", base + "/home"), Local("XDG_DATA_HOME", base + "/data"), Roaming("XDG_CONFIG_HOME", base + "/config")
    {
    }
    // The roots are in stored form with a leading backslash, ready for Below.
    static constexpr const char *LocalRoot = "\\data", *RoamingRoot = "\\config", *LocalLowRoot = "\\data";
    TScopedEnv Home, Local, Roaming;
};
#endif

TEST(AppDataFolder, KindMakerFolderAndCreationFollowTheArguments)
{
    const TTempFolder temp;
    const TDataRoots roots(Native(temp.Path()));
    const std::string local = TDataRoots::LocalRoot, roaming = TDataRoots::RoamingRoot, low = TDataRoots::LocalLowRoot;

    // The cases run in order against the same folders. The last one uses Other because the first
    // has already created FerrowSoftware\Trisk under the local root, which would make its
    // is_directory check pass.
    const TRootCase cases[] = {
        {"local", "Trisk", TAppDataKind::adkLocal, true, true, local + "\\FerrowSoftware\\Trisk\\"},
        {"roaming", "Trisk", TAppDataKind::adkRoaming, true, true, roaming + "\\FerrowSoftware\\Trisk\\"},
        {"local low", "Trisk", TAppDataKind::adkLocalLow, true, true, low + "\\FerrowSoftware\\Trisk\\"},
        {"no maker folder", "Trisk", TAppDataKind::adkRoaming, false, true, roaming + "\\Trisk\\"},
        {"nothing created", "Other", TAppDataKind::adkLocal, true, false, local + "\\FerrowSoftware\\Other\\"},
    };
    for (const auto &c : cases) {
        const std::string folder = AppDataFolder(c.SubFolder, c.InMakerFolder, c.CreateFolders, c.Kind);
        EXPECT_EQ(NativePath(folder), Below(temp.Path(), c.Expected)) << c.Name;
        // A folder must exist exactly when CreateFolders was true.
        EXPECT_EQ(std::filesystem::is_directory(Below(temp.Path(), c.Expected)), c.CreateFolders) << c.Name;
    }
    // The maker folder is added once, above the game folder, and never again inside it.
    EXPECT_FALSE(std::filesystem::exists(Below(temp.Path(), roaming + "\\FerrowSoftware\\Trisk\\FerrowSoftware")));
}

#ifndef _WIN32
TEST(AppDataFolder, UnsetOrRelativeRootFallsBackToTheHomeFolder)
{
    const TTempFolder temp;
    const TScopedEnv home("HOME", Native(temp.Path()));
    // An unset, relative or empty XDG_DATA_HOME is ignored and the data goes under
    // $HOME/.local/share, so all three values must give the same path.
    for (const std::optional<std::string> &value : {std::optional<std::string>(), std::optional<std::string>("rel/x"),
                                                   std::optional<std::string>("")}) {
        // This is scoped to the loop body, so each value is restored before the next one is set.
        const TScopedEnv data("XDG_DATA_HOME", value);
        EXPECT_EQ(NativePath(AppDataFolder("Trisk", true, true, TAppDataKind::adkLocal)),
                  Native(temp.Path()) + "/.local/share/FerrowSoftware/Trisk/");
    }
}
#endif

TEST(AppDataFolder, AFileInTheWayRaises)
{
    const TTempFolder temp;
    // A plain file with the maker folder's name blocks creation of that directory.
    WriteAll(temp.Path() / "FerrowSoftware", "not a folder");
    const TScopedEnv data(DataRootVariable, Native(temp.Path()));
    // The failure surfaces as std::filesystem::filesystem_error, and the blocking file keeps its
    // contents.
    EXPECT_THROW(AppDataFolder("Trisk", true, true, TAppDataKind::adkLocal), std::filesystem::filesystem_error);
    EXPECT_EQ(ReadAll(temp.Path() / "FerrowSoftware"), "not a folder");
}

struct TExpandCase {
    std::string Text;
    std::string Expected;
};

TEST(ExpandEnvironmentNames, WalksTheTokensAsWritten)
{
    const TScopedEnv a("TRISK_A", "alpha");
    const TScopedEnv b("TRISK_B", "beta");
    const TScopedEnv undefined("TRISK_UNDEFINED", std::nullopt);
    const TScopedEnv empty("TRISK_EMPTY", "");
    // Undefined or empty variables and unmatched or empty %...% pairs keep their text as written.
    // Defined names are replaced wherever they sit, even back to back or repeated.
    const TExpandCase cases[] = {
        {"%TRISK_A%\\FerrowSoftware\\", "alpha\\FerrowSoftware\\"},
        {"%TRISK_A%%TRISK_B%", "alphabeta"},
        {"x%TRISK_A%y%TRISK_B%z", "xalphaybetaz"},
        {"%TRISK_A%%TRISK_A%", "alphaalpha"},
        {"%TRISK_UNDEFINED%\\Trisk", "%TRISK_UNDEFINED%\\Trisk"},
        {"%TRISK_UNDEFINED%%TRISK_B%", "%TRISK_UNDEFINED%beta"},
        {"%TRISK_EMPTY%", "%TRISK_EMPTY%"},
        {"100% %TRISK_A", "100% %TRISK_A"},
        {"%%", "%%"},
        // The closing "%" opens the next search, so the text between two
        // tokens is tried as a name too; here it is no longer in the result.
        {"%TRISK_A%TRISK_B%", "alphaTRISK_B%"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExpandEnvironmentNames(c.Text), c.Expected) << c.Text;
}

#ifdef _WIN32
// The user's shell folders as the registry lists them.
TEST(ExpandPathVariables, ShellFolderNamesComeFromTheRegistry)
{
    wchar_t personal[MAX_PATH] = {};
    DWORD size = sizeof personal;
    // RegGetValueW takes the buffer size in bytes, hence sizeof rather than MAX_PATH. Without a
    // Personal value there is nothing to compare against, so the test is skipped.
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                       L"Personal", RRF_RT_REG_SZ, nullptr, personal, &size) != ERROR_SUCCESS)
        GTEST_SKIP() << "this system lists no \"Personal\" shell folder";
    const std::string folder = Utf8FromWide(personal);
    const TScopedEnv a("TRISK_A", "alpha");
    // ExpandShellFolders replaces only shell:NAME, while ExpandPathVariables also expands %NAME%.
    // An unknown shell name is left as written.
    EXPECT_EQ(ExpandShellFolders("shell:Personal\\Trisk"), folder + "\\Trisk");
    EXPECT_EQ(ExpandPathVariables("shell:Personal\\%TRISK_A%"), folder + "\\alpha");
    EXPECT_EQ(ExpandShellFolders("shell:NoSuchFolder"), "shell:NoSuchFolder");
}

// The program's arguments come from the system's wide command line, not
// from main's: they are this test program's own.
TEST(CommandParam, ComesFromTheSystemsCommandLine)
{
    // Passing no arguments makes the helpers read the system command line instead of a given argv.
    SetCommandLine(0, nullptr);
    const std::vector<std::string> args = testing::internal::GetArgvs();
    // ParamCount excludes the program path at index 0, while gtest's argv includes it.
    ASSERT_EQ(ParamCount() + 1, static_cast<int>(args.size()));
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string expected = args[i];
        // A switch written as /x comes back as -x, so the expectation is rewritten the same way.
        if (!expected.empty() && expected.front() == '/')
            expected.front() = '-';
        EXPECT_EQ(CommandParam(static_cast<int>(i)), expected);
    }
}

TEST(SysUtils, SystemFacts)
{
    // A drive name such as C: has exactly two characters.
    EXPECT_EQ(SystemDriveName().size(), 2u) << SystemDriveName();
    const char *user = std::getenv("USERNAME");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(CurrentUserName(), user);
    EXPECT_GE(WindowsVersion(), 6.0f) << "the data folder is looked for the modern way";
}
#else
TEST(ExpandPathVariables, ShellFolderNamesStayWithoutARegistry)
{
    const TScopedEnv a("TRISK_A", "alpha");
    // Without a registry the shell: prefix is left alone, while %TRISK_A% in the same text is
    // still expanded.
    EXPECT_EQ(ExpandShellFolders("shell:Personal\\Trisk"), "shell:Personal\\Trisk");
    EXPECT_EQ(ExpandPathVariables("shell:Personal\\%TRISK_A%"), "shell:Personal\\alpha");
}

TEST(CommandParam, TurnsALeadingSlashIntoADashAndKeepsCase)
{
    const char *argv[] = {"/usr/games/trisk", "/debug", "-debug", "debug", "/DEBUG", "a/b", ""};
    // Seven entries give six parameters, because index 0 is the program path.
    SetCommandLine(7, argv);
    EXPECT_EQ(ParamCount(), 6);
    EXPECT_EQ(CommandParam(0), "/usr/games/trisk") << "the program's path is no switch";
    // Only a leading slash becomes a dash and case is kept: /DEBUG becomes -DEBUG and a/b is
    // unchanged. Index 7 lies past the end and -1 before the start, and both give an empty string,
    // as does the truly empty argument at index 6.
    const std::pair<int, std::string> cases[] = {
        {1, "-debug"}, {2, "-debug"}, {3, "debug"}, {4, "-DEBUG"}, {5, "a/b"}, {6, ""}, {7, ""}, {-1, ""},
    };
    for (const auto &[index, expected] : cases)
        EXPECT_EQ(CommandParam(index), expected) << index;
    // Clearing the command line leaves no parameters behind for later tests.
    SetCommandLine(0, nullptr);
    EXPECT_EQ(ParamCount(), 0);
    EXPECT_EQ(CommandParam(0), "");
}

TEST(SysUtils, SystemFacts)
{
    {
        const TScopedEnv drive("SYSTEMDRIVE", "C:");
        EXPECT_EQ(SystemDriveName(), "C:");
    }
    {
        const TScopedEnv drive("SYSTEMDRIVE", std::nullopt);
        // An unset SYSTEMDRIVE is not replaced, so the %SYSTEMDRIVE% token comes back unexpanded,
        // just as ExpandEnvironmentNames leaves undefined names.
        EXPECT_EQ(SystemDriveName(), "%SYSTEMDRIVE%");
    }
    // The effective user's entry in the password database is the reference name.
    const passwd *entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(CurrentUserName(), entry->pw_name);
    // Off Windows, only a positive version number is required.
    EXPECT_GT(WindowsVersion(), 0.0f);
}
#endif

} // namespace
