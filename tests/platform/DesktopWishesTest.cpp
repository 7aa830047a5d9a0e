// The desktop's wishes as the program reads them: the rule that picks one
// answer from several places, KDE's kdeglobals in real folders, GNOME's keys
// through GIO's real keyfile backend (a probe process per case, since GLib
// settles its backend and schemas once a process), and Windows' own calls.
#include "platform/DesktopWishes.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wishes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Wishes;

// ---- the rule ----

struct TRuleCase {
    const char *Name;
    // Each reader's canned answer, in the order the readers are passed to CombineWishes: portal,
    // GNOME, KDE. Each pair lists ReducedMotion, then HighContrast, and {} answers neither.
    TDesktopWishes Portal, Gnome, Kde;
    TDesktopWishes Expected;
    // How many of the three readers CombineWishes calls; it stops once both wishes have an answer,
    // for example after one reader when the portal answers both.
    int ReadersAsked;
};

// Worked example, GnomeFillsWhatThePortalLeft: the portal leaves motion NA and says Yes to
// contrast, GNOME's Yes fills motion while its No for contrast is ignored, both are now known, so
// KDE is never called and the count is 2.
const TRuleCase RuleCases[] = {
    {"NobodyAnswers", {}, {}, {}, {}, 3},
    {"PortalSaysAllAndTheRestIsNotAsked", {Yes, No}, {No, Yes}, {No, NA}, {Yes, No}, 1},
    {"PortalNoIsAnAnswerToo", {No, No}, {Yes, Yes}, {Yes, NA}, {No, No}, 1},
    {"GnomeFillsWhatThePortalLeft", {NA, Yes}, {Yes, No}, {No, NA}, {Yes, Yes}, 2},
    {"GnomeBeforeKde", {}, {No, NA}, {Yes, NA}, {No, NA}, 3},
    {"KdeLast", {NA, No}, {}, {Yes, NA}, {Yes, No}, 3},
    {"EachWishFromItsOwnFirstAnswer", {NA, Yes}, {NA, No}, {Yes, NA}, {Yes, Yes}, 3},
    {"StopsOnceBothAreAnswered", {}, {Yes, Yes}, {No, No}, {Yes, Yes}, 2},
};

class DesktopWishesRule : public testing::TestWithParam<TRuleCase> {};

TEST_P(DesktopWishesRule, FirstAnswerToEachWishHolds)
{
    const TRuleCase &c = GetParam();
    int asked = 0;
    // reader turns a fixed answer into a reader that counts its call. All three readers share
    // asked by reference and copy their own Answer.
    auto reader = [&asked](TDesktopWishes Answer) {
        return [&asked, Answer] {
            ++asked;
            return Answer;
        };
    };
    // The list order sets the priority: for each wish, the first reader with an answer other than
    // NA wins.
    EXPECT_EQ(CombineWishes({reader(c.Portal), reader(c.Gnome), reader(c.Kde)}), c.Expected);
    EXPECT_EQ(asked, c.ReadersAsked);
}

INSTANTIATE_TEST_SUITE_P(Table, DesktopWishesRule, testing::ValuesIn(RuleCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The second argument holds answers already known; readers are only asked while one of the wishes
// is still NA.
TEST(DesktopWishesRule, WhatIsKnownAlreadyIsNotAskedAgain)
{
    int asked = 0;
    const TWishReader reader = [&asked] {
        ++asked;
        return TDesktopWishes{No, No};
    };
    // Both wishes are already known, so the reader is never called and the known values are
    // returned unchanged.
    EXPECT_EQ(CombineWishes({reader}, {Yes, Yes}), (TDesktopWishes{Yes, Yes}));
    EXPECT_EQ(asked, 0);
    // Only contrast is missing: the reader is called once, its No fills contrast, and its No for
    // motion does not override the known Yes.
    EXPECT_EQ(CombineWishes({reader}, {Yes, NA}), (TDesktopWishes{Yes, No}));
    EXPECT_EQ(asked, 1);
}

// ---- KDE ----

void WriteKdeglobals(const std::filesystem::path &Folder, const std::string &Text)
{
    // create_directories does nothing when the folder already exists, so the same folder can be
    // written more than once.
    std::filesystem::create_directories(Folder);
    WriteAll(Folder / "kdeglobals", Text);
}

struct TKdeCase {
    const char *Name;
    const char *Text;
    TWish Expected;
};

// Only a factor of exactly zero, written as an integer or a float, answers Yes; any other
// nonnegative number, such as 0.125 or 2, answers No. Negative, malformed or empty values, keys in
// another group or subgroup, and localised keys give no answer.
const TKdeCase KdeCases[] = {
    {"ZeroIsNoAnimations", "[KDE]\nAnimationDurationFactor=0\n", Yes},
    {"ZeroWrittenAsAFloat", "[KDE]\nAnimationDurationFactor=0.0\n", Yes},
    {"SpacesAndWindowsLineEnds", "[KDE]\r\n  AnimationDurationFactor = 0 \r\n", Yes},
    {"SlowerAnimations", "[KDE]\nAnimationDurationFactor=2\n", No},
    {"FasterAnimations", "[KDE]\nAnimationDurationFactor=0.125\n", No},
    {"AmongOtherGroupsAndComments",
     "# written by hand\n[General]\nAnimationDurationFactor=1\n[KDE]\nSingleClick=false\nAnimationDurationFactor=0\n"
     "[Icons]\nTheme=breeze\n",
     Yes},
    {"TheLastLineOfTheFileHolds", "[KDE]\nAnimationDurationFactor=1\n[KDE]\nAnimationDurationFactor=0\n", Yes},
    {"OtherGroupIsNoAnswer", "[General]\nAnimationDurationFactor=0\n", NA},
    {"SubgroupIsNoAnswer", "[KDE][Sub]\nAnimationDurationFactor=0\n", NA},
    {"LocalisedEntryIsAnotherEntry", "[KDE]\nAnimationDurationFactor[de]=0\n", NA},
    {"NoKeyIsNoAnswer", "[KDE]\nSingleClick=false\n", NA},
    {"NotANumber", "[KDE]\nAnimationDurationFactor=none\n", NA},
    {"NumberWithTrailingText", "[KDE]\nAnimationDurationFactor=0x\n", NA},
    {"NegativeFactor", "[KDE]\nAnimationDurationFactor=-1\n", NA},
    {"EmptyValue", "[KDE]\nAnimationDurationFactor=\n", NA},
    {"EmptyFile", "", NA},
    {"UnclosedGroup", "[KDE\nAnimationDurationFactor=0\n", NA},
};

class KdeWishes : public testing::TestWithParam<TKdeCase> {};

TEST_P(KdeWishes, AnimationDurationFactorOfOneFile)
{
    const TTempFolder home;
    WriteKdeglobals(home.Path(), GetParam().Text);
    // A single folder, so ordering and locks between folders play no part in these cases.
    const TDesktopWishes wishes = ReadKdeWishes({home.Path()});
    EXPECT_EQ(wishes.ReducedMotion, GetParam().Expected);
    EXPECT_EQ(wishes.HighContrast, NA); // KDE has no one switch for it
}

INSTANTIATE_TEST_SUITE_P(Table, KdeWishes, testing::ValuesIn(KdeCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(KdeWishesFolders, EarlierFolderWinsUnlessALaterOneLocksTheValue)
{
    const TTempFolder root;
    const auto home = root.Path() / "home", site = root.Path() / "site", vendor = root.Path() / "vendor";
    // Earlier folders come first, as KdeConfigFolders orders them, with home the player's own
    // folder.
    const std::vector<std::filesystem::path> folders{home, site, vendor};
    const char *const off = "[KDE]\nAnimationDurationFactor=0\n";
    const char *const on = "[KDE]\nAnimationDurationFactor=1\n";

    EXPECT_EQ(ReadKdeWishes(folders).ReducedMotion, NA) << "no file anywhere";
    WriteKdeglobals(vendor, off);
    EXPECT_EQ(ReadKdeWishes(folders).ReducedMotion, Yes) << "only the last folder has it";
    WriteKdeglobals(site, on);
    EXPECT_EQ(ReadKdeWishes(folders).ReducedMotion, No) << "the earlier folder wins";
    // home now has a kdeglobals without the key, and the site value still shows through.
    WriteKdeglobals(home, "[General]\nfont=Noto Sans\n");
    EXPECT_EQ(ReadKdeWishes(folders).ReducedMotion, No) << "a file without the key hides nothing";
    WriteKdeglobals(home, off);
    EXPECT_EQ(ReadKdeWishes(folders).ReducedMotion, Yes) << "the player's own folder first";

    // An administrator's lock, on the entry, its group or its whole file,
    // holds over the folders before it.
    for (const char *locked : {"[KDE]\nAnimationDurationFactor[$i]=1\n", "[KDE][$i]\nAnimationDurationFactor=1\n",
                               "[$i]\n[KDE]\nAnimationDurationFactor=1\n"}) {
        // The lock is in vendor, the last folder, while home still holds the factor 0 written
        // above; the locked 1 must win over it.
        WriteKdeglobals(vendor, locked);
        // site is rewritten without the key on each pass, so only home's value competes with the
        // lock.
        WriteKdeglobals(site, "[KDE]\nSingleClick=true\n");
        EXPECT_EQ(ReadKdeWishes(folders).ReducedMotion, No) << locked;
    }
    // Both folders lock different values, and the expected No shows that vendor's locked 1 beats
    // site's locked 0.
    WriteKdeglobals(site, "[KDE][$i]\nAnimationDurationFactor=0\n");
    WriteKdeglobals(vendor, "[KDE][$i]\nAnimationDurationFactor=1\n");
    EXPECT_EQ(ReadKdeWishes(folders).ReducedMotion, No) << "the lock that comes first in KDE's reading order";
}

#ifndef _WIN32
// KdeConfigFolders builds the list from HOME, XDG_CONFIG_HOME and XDG_CONFIG_DIRS, with the config
// home first.
TEST(KdeWishesFolders, FoldersAsTheEnvironmentNamesThem)
{
    const TScopedEnv home("HOME", "/home/player");
    {
        const TScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        const TScopedEnv dirs("XDG_CONFIG_DIRS", std::nullopt);
        // With both unset, the result is $HOME/.config followed by /etc/xdg.
        EXPECT_EQ(KdeConfigFolders(),
                  (std::vector<std::filesystem::path>{"/home/player/.config", "/etc/xdg"}));
    }
    {
        const TScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        // The empty entry and the relative entry in XDG_CONFIG_DIRS are dropped, and the order of
        // the rest is kept.
        const TScopedEnv dirs("XDG_CONFIG_DIRS", "/one::relative:/two");
        EXPECT_EQ(KdeConfigFolders(), (std::vector<std::filesystem::path>{"/cfg", "/one", "/two"}));
    }
    {
        // A relative XDG_CONFIG_HOME is ignored, as if it were not set.
        const TScopedEnv config("XDG_CONFIG_HOME", "cfg");
        // An empty XDG_CONFIG_DIRS falls back to /etc/xdg, the same as an unset one.
        const TScopedEnv dirs("XDG_CONFIG_DIRS", "");
        EXPECT_EQ(KdeConfigFolders(),
                  (std::vector<std::filesystem::path>{"/home/player/.config", "/etc/xdg"}));
    }
}
#endif

// ---- Windows ----

TEST(WindowsWishes, TheSystemAnswersBothOnlyOnWindows)
{
    // ReadWindowsWishes is called on every platform; off Windows it must give no answer to either
    // wish.
    const TDesktopWishes wishes = ReadWindowsWishes();
#ifdef _WIN32
    EXPECT_NE(wishes.ReducedMotion, NA);
    EXPECT_NE(wishes.HighContrast, NA);
#else
    EXPECT_EQ(wishes, TDesktopWishes{});
#endif
}

// ---- GNOME ----

#ifdef TRISK_READS_GNOME

struct TProbeRun {
    std::string Out, Err;
    // Status stays -1 when popen fails, so a probe that could not start fails the status check.
    int Status = -1;
};

// The probe's report of GNOME's answers, in the environment of the moment.
TProbeRun RunWishesProbe(const TTempFolder &Scratch)
{
    // The probe's stderr goes to a file so the tests can check that nothing was printed.
    const auto err = Scratch.Path() / "probe.err";
    // TRISK_WISHES_PROBE is a string literal joined at compile time, and the single quotes keep
    // the shell from splitting the paths.
    const std::string command = "'" TRISK_WISHES_PROBE "' gnome 2>'" + err.string() + "'";
    TProbeRun run;
    // popen runs the shell with this process's environment, so the variables set by TScopedEnv
    // reach the probe.
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        // fgets returns at most 255 characters per call; longer lines come in pieces that are
        // joined unchanged.
        while (std::fgets(buffer, sizeof buffer, pipe))
            run.Out += buffer;
        // pclose returns the wait status, which is 0 only when the probe exits with 0.
        run.Status = ::pclose(pipe);
    }
    // stderr is read after pclose, once the probe has finished writing it.
    run.Err = ReadAll(err);
    return run;
}

// Builds the first two lines of the probe's report, in the form the probe writes them.
std::string WishesReport(TWish Motion, TWish Contrast)
{
    return "reduced-motion: " + std::string(WishName(Motion)) + "\nhigh-contrast: " + std::string(WishName(Contrast)) +
           "\n";
}

// Keeps the probe's first two lines (the third is its timing).
std::string Answers(const std::string &Out)
{
    // Worked example: for "a\nb\nc\n" the second newline is at 3 and the result is "a\nb\n"; with
    // no newline at all, npos + 1 wraps to 0, the second search also fails, and the whole string
    // is kept.
    const auto second = Out.find('\n', Out.find('\n') + 1);
    return Out.substr(0, second == std::string::npos ? Out.size() : second + 1);
}

// The real GIO with its keyfile backend, in a home of the test's own; the
// schemas are the system's (gsettings-desktop-schemas).
class GnomeWishes : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping keeps a machine without these schemas from counting as a failure.
        if (!std::filesystem::exists("/usr/share/glib-2.0/schemas/org.gnome.desktop.interface.gschema.xml"))
            GTEST_SKIP() << "GNOME's schemas are not installed (scripts/install-deps.sh installs them)";
    }

    void WriteKeyfile(const std::string &Text)
    {
        // FConfig points XDG_CONFIG_HOME at FHome, which is where the keyfile backend looks for
        // glib-2.0/settings/keyfile.
        std::filesystem::create_directories(FHome.Path() / "glib-2.0/settings");
        WriteAll(FHome.Path() / "glib-2.0/settings/keyfile", Text);
    }

    // FHome is declared first so that it exists before the TScopedEnv members read its path, and
    // so that it is destroyed after them.
    TTempFolder FHome;
    TScopedEnv FBackend{"GSETTINGS_BACKEND", "keyfile"};
    TScopedEnv FConfig{"XDG_CONFIG_HOME", FHome.Path().string()};
    // The system data folders, so the installed schemas are found; GSETTINGS_SCHEMA_DIR is unset
    // so no outside folder overrides them.
    TScopedEnv FDataDirs{"XDG_DATA_DIRS", "/usr/local/share:/usr/share"};
    TScopedEnv FDataHome{"XDG_DATA_HOME", FHome.Path().string()};
    TScopedEnv FSchemaDir{"GSETTINGS_SCHEMA_DIR", std::nullopt};
};

struct TGnomeCase {
    const char *Name;
    // nullptr means that no keyfile is written at all.
    const char *Keyfile;
    TWish Motion, Contrast;
};

// A value GIO cannot parse, or a key under another schema's path, gives no answer rather than an
// error.
const TGnomeCase GnomeCases[] = {
    {"NothingSetIsNoAnswer", nullptr, NA, NA},
    {"AnimationsOff", "[org/gnome/desktop/interface]\nenable-animations=false\n", Yes, NA},
    // The player's own value counts even where it is the schema's default.
    {"AnimationsOnSetByThePlayer", "[org/gnome/desktop/interface]\nenable-animations=true\n", No, NA},
    {"HighContrastOn", "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n", NA, Yes},
    {"HighContrastOffSetByThePlayer", "[org/gnome/desktop/a11y/interface]\nhigh-contrast=false\n", NA, No},
    {"Both",
     "[org/gnome/desktop/interface]\nenable-animations=false\ngtk-theme='HighContrast'\n"
     "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n",
     Yes, Yes},
    {"ValueGioCannotParseIsNoAnswer", "[org/gnome/desktop/interface]\nenable-animations=maybe\n", NA, NA},
    {"KeysInOtherSchemasAreNoAnswer", "[org/gnome/desktop/wm/preferences]\nenable-animations=false\n", NA, NA},
};

class GnomeKeyfile : public GnomeWishes, public testing::WithParamInterface<TGnomeCase> {};

TEST_P(GnomeKeyfile, KeysThroughGSettings)
{
    const TGnomeCase &c = GetParam();
    if (c.Keyfile)
        WriteKeyfile(c.Keyfile);
    const TProbeRun run = RunWishesProbe(FHome);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(Answers(run.Out), WishesReport(c.Motion, c.Contrast));
    EXPECT_EQ(run.Err, "") << "reading never prints a message";
}

INSTANTIATE_TEST_SUITE_P(Table, GnomeKeyfile, testing::ValuesIn(GnomeCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// Schemas that are missing or not what GNOME installs: no answer, no abort
// and not a word on the terminal, whatever the keyfile holds.
TEST_F(GnomeWishes, MissingOrStrangeSchemasAreNoAnswerAndSilent)
{
    // Both keys are set to values that would answer, so a missing answer can only come from the
    // schemas.
    WriteKeyfile("[org/gnome/desktop/interface]\nenable-animations=false\n"
                 "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n");
    // XDG_DATA_DIRS now names a folder that does not exist, so only GSETTINGS_SCHEMA_DIR can
    // supply schemas.
    const TScopedEnv noSystemSchemas("XDG_DATA_DIRS", (FHome.Path() / "nothing").string());
    struct TSchemaCase {
        const char *Name;
        std::optional<std::string> Folder;
    };
    const TSchemaCase cases[] = {
        {"no schemas at all", std::nullopt},
        // The interface schema without enable-animations, no a11y schema.
        {"missing key and schema", TRISK_GSCHEMAS_DIR "/missing"},
        // Both without a fixed path; high-contrast a string.
        {"relocatable schema, other type", TRISK_GSCHEMAS_DIR "/strange"},
    };
    for (const TSchemaCase &c : cases) {
        // std::nullopt unsets the variable for this case, which leaves no schemas at all.
        const TScopedEnv schemas("GSETTINGS_SCHEMA_DIR", c.Folder);
        const TProbeRun run = RunWishesProbe(FHome);
        EXPECT_EQ(run.Status, 0) << c.Name;
        EXPECT_EQ(Answers(run.Out), WishesReport(NA, NA)) << c.Name;
        EXPECT_EQ(run.Err, "") << c.Name;
    }
}

#endif

} // namespace
