#include "app/SettingsTransfer.h"
#include "platform/IniFile.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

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
    TTempFolder Root;
    TScopedEnv DataHome{DataRootVariable, Root.Path().string()};
    std::filesystem::path File = Root.Path() / "FerrowSoftware" / "Trisk" / "settings.ini";
    TSettings Settings;
    int Toggles = 0;
    std::function<void()> ToggleFullscreen = [this] {
        ++Toggles;
        Settings.Fullscreen = !Settings.Fullscreen;
    };

    void Load() { TransferSettings(true, Settings, ToggleFullscreen); }
    void Save() { TransferSettings(false, Settings, ToggleFullscreen); }
    void Prepare(const std::string &bytes)
    {
        std::filesystem::create_directories(File.parent_path());
        WriteAll(File, bytes);
    }
};

TEST_F(SettingsTest, FirstRunUsesTheDefaultsAndWritesTheWholeFile)
{
    Load();
    EXPECT_EQ(Settings, TSettings{});
    EXPECT_EQ(Toggles, 0);
    EXPECT_FALSE(std::filesystem::exists(File)) << "reading writes nothing";
    EXPECT_TRUE(std::filesystem::is_directory(File.parent_path()));

    Save();
    EXPECT_EQ(ReadAll(File), FirstRunFile);
    EXPECT_EQ(SettingsFilePath(), Root.Stored() + "FerrowSoftware\\Trisk\\settings.ini");
}

struct TLoadCase {
    const char *Name;
    std::string Options; // lines of [Options]
    TSettings Expected;
};

TSettings With(void (*change)(TSettings &))
{
    TSettings s;
    change(s);
    return s;
}

TEST_F(SettingsTest, ValuesReadAsTheirEncodingSays)
{
    const TLoadCase cases[] = {
        {"difficulty 7 stays 7", "Difficulty=7", With([](TSettings &s) { s.Difficulty = 7; })},
        {"300 keeps its low byte", "Difficulty=300", With([](TSettings &s) { s.Difficulty = 44; })},
        {"-1 keeps its low byte", "Difficulty=-1", With([](TSettings &s) { s.Difficulty = 255; })},
        {"hexadecimal", "Difficulty=0x1", With([](TSettings &s) { s.Difficulty = 1; })},
        {"yes is no integer", "Enable hints=yes", TSettings{}},
        {"0 is false", "Enable hints=0", With([](TSettings &s) { s.EnableHints = false; })},
        {"any other integer is true", "Show calculations=-3", With([](TSettings &s) { s.ShowCalculations = true; })},
        {"empty folder used as it is", "Textures Folder=", With([](TSettings &s) { s.TexturesFolder = ""; })},
        {"names in any case, blanks trimmed", "  PLAY WITH PC = 0 \r\nenable animations=0\r\nENABLE SOUND EFFECTS=0",
         With([](TSettings &s) { s.PlayWithPC = s.EnableAnimations = s.EnableSoundEffects = false; })},
    };
    for (const auto &c : cases) {
        Settings = TSettings{};
        Prepare("[Options]\r\n" + c.Options + "\r\n");
        Load();
        EXPECT_EQ(Settings, c.Expected) << c.Name;
        EXPECT_EQ(Toggles, 0) << c.Name;
    }
}

TEST_F(SettingsTest, ValuesReadComeBackAsWritten)
{
    Prepare("[Options]\r\nDifficulty=7\r\n");
    Load();
    Save();
    TIniFile ini(File.string());
    EXPECT_EQ(ini.ReadString("Options", "Difficulty", ""), "7");

    Prepare("[Options]\r\nDifficulty=300\r\n");
    Load();
    Save();
    EXPECT_EQ(ini.ReadString("Options", "Difficulty", ""), "44");
}

TEST_F(SettingsTest, FullscreenOneTogglesAtLoadAndIsWrittenAgain)
{
    Prepare("[Application]\r\nFullscreen=1\r\n");
    Load();
    EXPECT_EQ(Toggles, 1);
    EXPECT_TRUE(Settings.Fullscreen);
    Save();
    EXPECT_EQ(TIniFile(File.string()).ReadString("Application", "Fullscreen", ""), "1");
}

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
    EXPECT_EQ(Settings.Difficulty, 1);
    Settings.Difficulty = 2;
    Save();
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

TEST_F(SettingsTest, AFolderThatCannotBeMadeRaisesAndChangesNothing)
{
    WriteAll(Root.Path() / "FerrowSoftware", "a file, not a folder");
    EXPECT_ANY_THROW(Load());
    EXPECT_EQ(Settings, TSettings{});
    EXPECT_ANY_THROW(Save());
}

} // namespace
