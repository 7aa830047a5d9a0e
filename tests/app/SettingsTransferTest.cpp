/*
 * Checks how TransferSettings reads settings.ini into a TSettings and writes it back to a data
 * folder under a temporary root, which the data root variable points to. Each test prepares the
 * file's exact bytes, calls Load or Save through the fixture, and compares the resulting TSettings
 * or the bytes on disk. The cases cover first-run defaults, how values are parsed, which foreign
 * lines a save keeps, the window bounds, the animations-choice key and a data folder that cannot
 * be made. The fixture's full-screen callback counts how often loading asks for a switch.
 */
#include "app/SettingsTransfer.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

#ifdef _WIN32
#include "platform/WideText.h"

#include <windows.h>
#endif

namespace {

// The exact bytes a save writes when no file exists and every setting is at its default. Lines end
// in CRLF, the Application section comes first, and the Options keys follow in a fixed order
// ending with Difficulty. No "Animations Chosen" line appears, because the default is on and not
// chosen. Several tests build their expected files by editing this string.
const std::string FirstRunFile = "[Application]\r\n"
                                 "Fullscreen=0\r\n"
                                 "[Options]\r\n"
                                 "Enable Animations=1\r\n"
                                 "Enable Sound Effects=1\r\n"
                                 "Textures Folder=.\\Assets\r\n"
                                 "Play with PC=1\r\n"
                                 "Enable hints=1\r\n"
                                 "Show calculations=0\r\n"
                                 "Difficulty=3\r\n";

// The data folder under a temporary root; the window's full-screen toggle is
// stood in for by one that flips the flag and counts.
class SettingsTest : public testing::Test {
protected:
    // Members are initialised in declaration order, so Root exists before DataHome and File take
    // its path.
    TTempFolder Root;
    // Sets the data root variable to the temporary root's path, so the settings file resolves
    // under it and not in the user's real data folder.
    TScopedEnv DataHome{DataRootVariable, Root.Path().string()};
    // The location the tests expect TransferSettings to use; the first-run test checks it against
    // SettingsFilePath.
    std::filesystem::path File = Root.Path() / "FerrowSoftware" / "Trisk" / "settings.ini";
    // Reset to defaults by the table-driven tests before each case, since Load only changes what
    // the file sets.
    TSettings Settings;
    // Stays 0 unless a loaded Fullscreen=1 makes TransferSettings call the callback.
    int Toggles = 0;
    // Loading turns full screen on only through this callback, so Settings.Fullscreen becomes true
    // only if TransferSettings calls it; the full-screen test relies on that.
    std::function<void()> ToggleFullscreen = [this] {
        ++Toggles;
        Settings.Fullscreen = !Settings.Fullscreen;
    };

    // The first argument chooses the direction: true reads the file into Settings, false writes
    // Settings to it.
    void Load() { TransferSettings(true, Settings, ToggleFullscreen); }
    void Save() { TransferSettings(false, Settings, ToggleFullscreen); }
    // Creates the folders first, then writes the bytes exactly as given, so tests control section
    // order, case and line ends.
    void Prepare(const std::string &bytes)
    {
        std::filesystem::create_directories(File.parent_path());
        WriteAll(File, bytes);
    }
};

TEST_F(SettingsTest, FirstRunUsesTheDefaultsAndWritesTheWholeFile)
{
    // With no file present, loading must keep every default and must not call the toggle.
    Load();
    EXPECT_EQ(Settings, TSettings{});
    EXPECT_EQ(Toggles, 0);
    EXPECT_FALSE(std::filesystem::exists(File)) << "reading writes nothing";
    // Loading creates the data folder even though it writes no file.
    EXPECT_TRUE(std::filesystem::is_directory(File.parent_path()));

    // Settings are still the defaults, so this save must produce FirstRunFile byte for byte.
    Save();
    EXPECT_EQ(ReadAll(File), FirstRunFile);
    // The reported path is the stored root followed by the relative path with backslash
    // separators.
    EXPECT_EQ(SettingsFilePath(), Root.Stored() + "FerrowSoftware\\Trisk\\settings.ini");
}

struct TLoadCase {
    const char *Name;
    std::string Options; // lines of [Options]
    TSettings Expected;
};

// Builds a default TSettings and lets one captureless lambda change it; such lambdas convert to
// the function pointer taken here.
TSettings With(void (*change)(TSettings &))
{
    TSettings s;
    change(s);
    return s;
}

TEST_F(SettingsTest, ValuesReadAsTheirEncodingSays)
{
    // Worked values: 300 keeps its low byte 300 - 256 = 44, -1 becomes 255, and 0x1 is read as
    // hexadecimal. "yes" is no integer, so that case leaves every default in place.
    const TLoadCase cases[] = {
        {"difficulty 7 stays 7", "Difficulty=7", With([](TSettings &s) { s.Player.Difficulty = 7; })},
        {"300 keeps its low byte", "Difficulty=300", With([](TSettings &s) { s.Player.Difficulty = 44; })},
        {"-1 keeps its low byte", "Difficulty=-1", With([](TSettings &s) { s.Player.Difficulty = 255; })},
        {"hexadecimal", "Difficulty=0x1", With([](TSettings &s) { s.Player.Difficulty = 1; })},
        {"yes is no integer", "Enable hints=yes", TSettings{}},
        {"0 is false", "Enable hints=0", With([](TSettings &s) { s.Player.EnableHints = false; })},
        {"any other integer is true", "Show calculations=-3", With([](TSettings &s) { s.Player.ShowCalculations = true; })},
        {"empty folder used as it is", "Textures Folder=", With([](TSettings &s) { s.TexturesFolder = ""; })},
        // A file without "Animations Chosen" is an older one: its off is the player's.
        {"names in any case, blanks trimmed", "  PLAY WITH PC = 0 \r\nenable animations=0\r\nENABLE SOUND EFFECTS=0",
         With([](TSettings &s) {
             // The chained assignment turns all three flags off from a single name-matching case
             // that mixes upper case, lower case and blanks around the name and value.
             s.Player.PlayWithPC = s.EnableAnimations = s.EnableSoundEffects = false;
             // The file has "Enable Animations=0" but no "Animations Chosen" key, so the off
             // counts as the player's choice.
             s.AnimationsChosen = true;
         })},
    };
    for (const auto &c : cases) {
        // Each case starts from defaults so one case's values cannot carry into the next.
        Settings = TSettings{};
        // Every case's lines are wrapped in an Options section with CRLF ends before being
        // written.
        Prepare("[Options]\r\n" + c.Options + "\r\n");
        Load();
        EXPECT_EQ(Settings, c.Expected) << c.Name;
        EXPECT_EQ(Toggles, 0) << c.Name;
    }
}

// All keys go to the disk in one atomic write.
TEST_F(SettingsTest, ASaveWritesTheFileOnce)
{
    // Starting from a complete file means nothing has to be created besides the new bounds keys.
    Prepare(FirstRunFile);
    int renames = 0;
    // The hook runs once before each rename; a count of 1 shows that every key, the new bounds
    // included, went out in a single replacing write.
    const TBeforeRenameHook previous = SetBeforeRenameHook([&renames](const std::string &) { ++renames; });
    Settings.WindowBounds = TWindowBounds{200, 150, 800, 600};
    Save();
    // The previous hook is put back before the check, so a failing expectation cannot leave the
    // counting hook installed for later tests.
    SetBeforeRenameHook(previous);
    EXPECT_EQ(renames, 1);
}

TEST_F(SettingsTest, ValuesReadComeBackAsWritten)
{
    Prepare("[Options]\r\nDifficulty=7\r\n");
    Load();
    Save();
    // The same TIniFile is queried again after the second save and sees the new value.
    TIniFile ini(File.string());
    EXPECT_EQ(ini.ReadString("Options", "Difficulty", ""), "7");

    Prepare("[Options]\r\nDifficulty=300\r\n");
    Load();
    Save();
    // 300 is read as 44 and kept in memory, so the save writes 44, not 300.
    EXPECT_EQ(ini.ReadString("Options", "Difficulty", ""), "44");
}

TEST_F(SettingsTest, FullscreenOneTogglesAtLoadAndIsWrittenAgain)
{
    // A file with only the Application section; every Options key stays at its default.
    Prepare("[Application]\r\nFullscreen=1\r\n");
    Load();
    // Loading Fullscreen=1 calls the toggle exactly once, and that call sets the flag.
    EXPECT_EQ(Toggles, 1);
    EXPECT_TRUE(Settings.Fullscreen);
    Save();
    EXPECT_EQ(TIniFile(File.string()).ReadString("Application", "Fullscreen", ""), "1");
}

// An empty folder is kept empty on load; only the window's fallback, assigned below, changes what
// is saved.
TEST_F(SettingsTest, EmptyTexturesFolderIsWrittenAsTheFallbackAtClose)
{
    Prepare("[Options]\r\nTextures Folder=\r\n");
    Load();
    EXPECT_EQ(Settings.TexturesFolder, "");
    Settings.TexturesFolder = ".\\Assets"; // what the window falls back to when the textures fail
    Save();
    EXPECT_EQ(TIniFile(File.string()).ReadString("Options", "Textures Folder", ""), ".\\Assets");
}

TEST_F(SettingsTest, OtherSectionsKeysAndLinesSurviveASave)
{
    // Foreign content: a comment, an unknown section, a lower-case "[options]" holding an unknown
    // key and one known key, a line with no "=", and a last line without a line end.
    Prepare("; kept by hand\n"
            "[Window]\n"
            "Left=10\n"
            "[options]\n"
            "Volume=5\n"
            "difficulty=1\n"
            "odd line\n"
            "\n"
            "[Last]\n"
            "x=y");
    Load();
    // The lower-case section and key name are matched regardless of case.
    EXPECT_EQ(Settings.Player.Difficulty, 1);
    Settings.Player.Difficulty = 2;
    Save();
    // Worked result: the existing lines keep their LF ends and "difficulty" is rewritten in place.
    // The Options keys that were missing are added with CRLF after the section's last line, before
    // its blank line. "x=y" gains a CRLF, and the missing Application section is appended at the
    // end.
    EXPECT_EQ(ReadAll(File), "; kept by hand\n"
                             "[Window]\n"
                             "Left=10\n"
                             "[options]\n"
                             "Volume=5\n"
                             "difficulty=2\n"
                             "odd line\n"
                             "Enable Animations=1\r\n"
                             "Enable Sound Effects=1\r\n"
                             "Textures Folder=.\\Assets\r\n"
                             "Play with PC=1\r\n"
                             "Enable hints=1\r\n"
                             "Show calculations=0\r\n"
                             "\n"
                             "[Last]\n"
                             "x=y\r\n"
                             "[Application]\r\n"
                             "Fullscreen=0\r\n");
}

// The window's place goes to "Application" beside "Fullscreen"; the lines of
// the other keys stay byte for byte what they were.
TEST_F(SettingsTest, WindowBoundsRoundTripBesideTheOtherKeys)
{
    // Window bounds are written only when they are set, so they are absent from FirstRunFile.
    const std::string bounds = "Window Left=200\r\n"
                               "Window Top=150\r\n"
                               "Window Width=800\r\n"
                               "Window Height=600\r\n";
    Settings.WindowBounds = TWindowBounds{200, 150, 800, 600};
    Save();
    std::string expected = FirstRunFile;
    // The bounds lines go right after "Fullscreen=0", which is where "[Options]" began.
    expected.insert(expected.find("[Options]"), bounds);
    EXPECT_EQ(ReadAll(File), expected);

    const TSettings written = Settings;
    // Clearing Settings first shows that loading restores the bounds, rather than leaving them in
    // place.
    Settings = TSettings{};
    Load();
    EXPECT_EQ(Settings, written);

    // Written into a file of the older keys, they join its "Application"
    // section and change nothing else.
    Prepare(FirstRunFile);
    // Settings still hold the bounds just loaded, so saving over the older file must insert the
    // same lines at the same place.
    Save();
    EXPECT_EQ(ReadAll(File), expected);
}

TEST_F(SettingsTest, WindowBoundsCountOnlyAsFourIntegers)
{
    struct TCase {
        const char *Name;
        std::string Lines; // of [Application]
        std::optional<TWindowBounds> Expected;
    };
    // All four keys must be present and valid 32-bit integers. 0x10 reads as 16, while 99999999999
    // exceeds 2147483647 and is rejected, as are text, empty values and a missing key.
    const TCase cases[] = {
        {"all four", "Window Left=-40\r\nWindow Top=0x10\r\nWindow Width=800\r\nWindow Height=600",
         TWindowBounds{-40, 16, 800, 600}},
        {"any case, blanks", "window left = 1 \r\nWINDOW TOP=2\r\nWindow Width=3\r\nWindow Height= 4",
         TWindowBounds{1, 2, 3, 4}},
        {"a width of text", "Window Left=200\r\nWindow Top=150\r\nWindow Width=abc\r\nWindow Height=600",
         std::nullopt},
        {"one missing", "Window Left=200\r\nWindow Top=150\r\nWindow Width=800", std::nullopt},
        {"beyond 32 bits", "Window Left=0\r\nWindow Top=0\r\nWindow Width=99999999999\r\nWindow Height=600",
         std::nullopt},
        {"empty", "Window Left=\r\nWindow Top=0\r\nWindow Width=800\r\nWindow Height=600", std::nullopt},
        // Negative and huge sizes are integers: the window judges them.
        {"negative and huge", "Window Left=0\r\nWindow Top=0\r\nWindow Width=-5\r\nWindow Height=2147483647",
         TWindowBounds{0, 0, -5, 2147483647}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Settings = TSettings{};
        Prepare("[Application]\r\n" + c.Lines + "\r\n");
        Load();
        EXPECT_EQ(Settings.WindowBounds, c.Expected);
        TSettings others = Settings;
        // Clears the bounds so the comparison checks every other setting against the defaults.
        others.WindowBounds.reset();
        EXPECT_EQ(others, TSettings{}) << "nothing else changes";
    }
}

#ifdef _WIN32
// The system's own private-profile reading of a file the program wrote
// finds every key with the value the program reads.
TEST_F(SettingsTest, TheSystemReadsTheWrittenFileAlike)
{
    // Non-default values, including a negative left edge and a path with backslashes, are written
    // so the Windows reader has something to differ on.
    Settings.WindowBounds = TWindowBounds{-1200, 40, 1019, 738};
    Settings.Player.Difficulty = 2;
    Settings.TexturesFolder = "C:\\Textures\\Mine";
    Save();
    const TIniFile ini(File.string());
    const std::pair<const char *, const char *> keys[] = {
        {"Application", "Fullscreen"},        {"Application", "Window Left"},  {"Application", "Window Top"},
        {"Application", "Window Width"},      {"Application", "Window Height"}, {"Options", "Enable Animations"},
        {"Options", "Enable Sound Effects"},  {"Options", "Textures Folder"},  {"Options", "Play with PC"},
        {"Options", "Enable hints"},          {"Options", "Show calculations"}, {"Options", "Difficulty"},
    };
    for (const auto &[section, key] : keys) {
        SCOPED_TRACE(key);
        // A 1024-character buffer holds every value written here.
        std::wstring buffer(1024, L'\0');
        // GetPrivateProfileStringW returns the number of characters copied, not counting the
        // terminator, so the resize below trims the buffer to the value.
        const DWORD length = ::GetPrivateProfileStringW(WideFromUtf8(section).c_str(), WideFromUtf8(key).c_str(),
                                                        L"(absent)", buffer.data(), static_cast<DWORD>(buffer.size()),
                                                        File.wstring().c_str());
        buffer.resize(length);
        EXPECT_EQ(Utf8FromWide(buffer), ini.ReadString(section, key, "(absent)"));
        // The call returns the "(absent)" default when a key is missing, so this shows every key
        // is present.
        EXPECT_NE(Utf8FromWide(buffer), "(absent)");
    }
}
#endif

// Whether the player chose "Enable Animations" goes to "Animations Chosen",
// after "Difficulty", only where the described keys alone would be read
// wrong; the lines of the described keys are those a file without the new
// key has, and a reader of the described keys finds in them what is in force.
TEST_F(SettingsTest, TheAnimationsChoiceIsWrittenOnlyWhereItIsNeeded)
{
    // Each case starts without a file, so the saved bytes can be compared with FirstRunFile plus
    // at most one extra line.
    struct TCase {
        const char *Name;
        bool Animations, Chosen;
        const char *ChosenLine; // after "Difficulty=3", or nothing
    };
    const TCase cases[] = {
        {"on, nobody chose: the described file", true, false, nullptr},
        {"off by the desktop's wish", false, false, "Animations Chosen=0\r\n"},
        {"on, chosen by the player", true, true, "Animations Chosen=1\r\n"},
        {"off, chosen by the player", false, true, "Animations Chosen=1\r\n"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, the save would merge into the previous case's file.
        std::filesystem::remove(File);
        Settings = TSettings{};
        Settings.EnableAnimations = c.Animations;
        Settings.AnimationsChosen = c.Chosen;
        Save();

        std::string described = FirstRunFile;
        // 19 is the length of "Enable Animations=1", so only that line's value changes.
        if (!c.Animations)
            described.replace(described.find("Enable Animations=1"), 19, "Enable Animations=0");
        std::string expected = described;
        // Any chosen line is appended after "Difficulty=3", the last line of FirstRunFile.
        if (c.ChosenLine)
            expected += c.ChosenLine;
        EXPECT_EQ(ReadAll(File), expected);

        // The eight described keys, read as their first reader read them.
        const TIniFile ini(File.string());
        // A reader that knows only the older keys finds the value in force; -1 would mean the key
        // is missing.
        EXPECT_EQ(ini.ReadInteger("Options", "Enable Animations", -1), c.Animations ? 1 : 0);
        EXPECT_EQ(ini.ReadString("Options", "Difficulty", ""), "3");
        // The key list ends with "Animations Chosen", matching its place after Difficulty in the
        // file.
        EXPECT_EQ(SettingsKeys().back().Name, "Animations Chosen");

        const TSettings written = Settings;
        Settings = TSettings{};
        Load();
        EXPECT_EQ(Settings, written) << "read back as written";
    }
}

// A file without the key comes from before it: an off there is the
// player's. The key, once there, says it alone.
TEST_F(SettingsTest, TheAnimationsChoiceIsReadFromTheKeyOrFromAnOlderFilesOff)
{
    // Rule checked here: if "Animations Chosen" is missing or not an integer, an off from "Enable
    // Animations" counts as chosen and an on does not. If the key is a valid integer, it alone
    // decides.
    struct TCase {
        const char *Name;
        std::string Options; // lines of [Options]
        bool Animations, Chosen;
    };
    const TCase cases[] = {
        {"neither key", "Difficulty=3", true, false},
        {"an older file's on", "Enable Animations=1", true, false},
        {"an older file's off", "Enable Animations=0", false, true},
        {"chosen on", "Enable Animations=1\r\nAnimations Chosen=1", true, true},
        {"off by the desktop", "Enable Animations=0\r\nAnimations Chosen=0", false, false},
        {"any case, blanks", "enable animations = 0\r\nANIMATIONS CHOSEN = 0", false, false},
        {"a choice that is no integer reads as absent", "Enable Animations=0\r\nAnimations Chosen=yes", false, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Settings = TSettings{};
        Prepare("[Options]\r\n" + c.Options + "\r\n");
        Load();
        EXPECT_EQ(Settings.EnableAnimations, c.Animations);
        EXPECT_EQ(Settings.AnimationsChosen, c.Chosen);
    }
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeRaisesAndChangesNothing)
{
    // A plain file where the FerrowSoftware folder should go makes creating the data folder fail.
    WriteAll(Root.Path() / "FerrowSoftware", "a file, not a folder");
    EXPECT_ANY_THROW(Load());
    // The failed load leaves Settings at their defaults.
    EXPECT_EQ(Settings, TSettings{});
    // Saving fails the same way, because it also needs the folder.
    EXPECT_ANY_THROW(Save());
}

} // namespace
