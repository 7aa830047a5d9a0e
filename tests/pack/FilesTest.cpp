#include "pack/Files.h"
#include "pack/SysUtils.h"
#include "platform/Paths.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <optional>

namespace {

using namespace Ferrow;

std::string Native(const std::filesystem::path &p) { return p.string(); }

TEST(AppDataFolder, BuildsTheGamesFolderUnderTheDataRootAndCreatesBoth)
{
    const TTempFolder root;
    const TScopedEnv data("XDG_DATA_HOME", Native(root.Path()));

    const std::string folder = AppDataFolder("Trisk", true, true, TAppDataKind::adkLocal);

    EXPECT_EQ(folder, root.Stored() + "FerrowSoftware\\Trisk\\");
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "FerrowSoftware"));
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "FerrowSoftware" / "Trisk"));
    EXPECT_EQ(NativePath(folder), Native(root.Path()) + "/FerrowSoftware/Trisk/");
    // Asking again finds the folders there and changes nothing.
    EXPECT_EQ(AppDataFolder("Trisk", true, true, TAppDataKind::adkLocal), folder);
}

struct TRootCase {
    const char *Name;
    std::string SubFolder;
    TAppDataKind Kind;
    bool InMakerFolder;
    bool CreateFolders;
    std::string Expected; // below the temporary folder, native form
};

TEST(AppDataFolder, KindMakerFolderAndCreationFollowTheArguments)
{
    const TTempFolder temp;
    const std::string base = Native(temp.Path());
    const TScopedEnv home("HOME", base + "/home");
    const TScopedEnv data("XDG_DATA_HOME", base + "/data");
    const TScopedEnv config("XDG_CONFIG_HOME", base + "/config");

    const TRootCase cases[] = {
        {"local", "Trisk", TAppDataKind::adkLocal, true, true, "/data/FerrowSoftware/Trisk/"},
        {"roaming", "Trisk", TAppDataKind::adkRoaming, true, true, "/config/FerrowSoftware/Trisk/"},
        {"local low", "Trisk", TAppDataKind::adkLocalLow, true, true, "/data/FerrowSoftware/Trisk/"},
        {"no maker folder", "Trisk", TAppDataKind::adkRoaming, false, true, "/config/Trisk/"},
        {"nothing created", "Other", TAppDataKind::adkLocal, true, false, "/data/FerrowSoftware/Other/"},
    };
    for (const auto &c : cases) {
        const std::string folder = AppDataFolder(c.SubFolder, c.InMakerFolder, c.CreateFolders, c.Kind);
        EXPECT_EQ(NativePath(folder), base + c.Expected) << c.Name;
        EXPECT_EQ(std::filesystem::is_directory(base + c.Expected), c.CreateFolders) << c.Name;
    }
    EXPECT_FALSE(std::filesystem::exists(base + "/config/FerrowSoftware/Trisk/FerrowSoftware"));
}

TEST(AppDataFolder, UnsetOrRelativeRootFallsBackToTheHomeFolder)
{
    const TTempFolder temp;
    const TScopedEnv home("HOME", Native(temp.Path()));
    for (const std::optional<std::string> &value : {std::optional<std::string>(), std::optional<std::string>("rel/x"),
                                                   std::optional<std::string>("")}) {
        const TScopedEnv data("XDG_DATA_HOME", value);
        EXPECT_EQ(NativePath(AppDataFolder("Trisk", true, true, TAppDataKind::adkLocal)),
                  Native(temp.Path()) + "/.local/share/FerrowSoftware/Trisk/");
    }
}

TEST(AppDataFolder, AFileInTheWayRaises)
{
    const TTempFolder temp;
    WriteAll(temp.Path() / "FerrowSoftware", "not a folder");
    const TScopedEnv data("XDG_DATA_HOME", Native(temp.Path()));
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

TEST(ExpandPathVariables, ShellFolderNamesStayWithoutARegistry)
{
    const TScopedEnv a("TRISK_A", "alpha");
    EXPECT_EQ(ExpandShellFolders("shell:Personal\\Trisk"), "shell:Personal\\Trisk");
    EXPECT_EQ(ExpandPathVariables("shell:Personal\\%TRISK_A%"), "shell:Personal\\alpha");
}

TEST(CommandParam, TurnsALeadingSlashIntoADashAndKeepsCase)
{
    const char *argv[] = {"/usr/games/trisk", "/debug", "-debug", "debug", "/DEBUG", "a/b", ""};
    SetCommandLine(7, argv);
    EXPECT_EQ(ParamCount(), 6);
    EXPECT_EQ(CommandParam(0), "/usr/games/trisk") << "the program's path is no switch";
    const std::pair<int, std::string> cases[] = {
        {1, "-debug"}, {2, "-debug"}, {3, "debug"}, {4, "-DEBUG"}, {5, "a/b"}, {6, ""}, {7, ""}, {-1, ""},
    };
    for (const auto &[index, expected] : cases)
        EXPECT_EQ(CommandParam(index), expected) << index;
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
        EXPECT_EQ(SystemDriveName(), "%SYSTEMDRIVE%");
    }
    const passwd *entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(CurrentUserName(), entry->pw_name);
    EXPECT_GT(WindowsVersion(), 0.0f);
}

} // namespace
