/*
 * Tests the INI reader and writer at two levels: TIniText looks up and rewrites lines in bytes
 * held in memory, and TIniFile applies it to a file on disk, reading the file again on each access
 * and writing each change back at once. The tables fix the lookup rules (case, blanks, quotes,
 * duplicates, byte-order marks), which lines an update touches, which names are refused, and how
 * stored text becomes an integer or a boolean.
 */
#include "platform/IniFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Expected is empty when the key must read as absent, which is not the same as a present key with
// an empty value.
struct TLookupCase {
    const char *Name;
    std::string File;
    std::string Section;
    std::string Key;
    std::optional<std::string> Expected;
};

TEST(IniText, LooksUpLikeThePrivateProfileFunctions)
{
    // Only the first section with a matching name is searched, so the later [a] is never reached;
    // within it the first line naming the key decides, so a bare name hides a later k=2. Quotes
    // come off only as one matching pair around the whole trimmed value.
    const TLookupCase cases[] = {
        {"plain", "[Options]\r\nDifficulty=3\r\n", "Options", "Difficulty", "3"},
        {"names ignore case", "[OPTIONS]\r\ndifficulty=3\r\n", "options", "DIFFICULTY", "3"},
        {"blanks trimmed", "  [ Options ]  \n \tEnable hints \t=  1 \t\n", "Options", "Enable hints", "1"},
        {"empty value is present", "[Options]\nTextures Folder=\n", "Options", "Textures Folder", ""},
        {"value keeps inner blanks and =", "[A]\nk= a = b \n", "A", "k", "a = b"},
        {"comment is no key", "[Options]\n;Difficulty=1\n", "Options", "Difficulty", std::nullopt},
        {"name without = reads as absent", "[Options]\nDifficulty\n", "Options", "Difficulty", std::nullopt},
        {"name without = hides a later line", "[A]\nk\nk=2\n", "A", "k", std::nullopt},
        {"name without = in another section", "[A]\nk\n[B]\nk=1\n", "B", "k", "1"},
        {"double quotes removed", "[A]\nk=\"hello\"\n", "A", "k", "hello"},
        {"single quotes removed, inner blanks kept", "[A]\nk = ' a b ' \n", "A", "k", " a b "},
        {"hand-quoted folder", "[Options]\nTextures Folder=\"C:\\My Pictures\\Set\"\n", "Options",
         "Textures Folder", "C:\\My Pictures\\Set"},
        {"one pair only", "[A]\nk=\"\"x\"\"\n", "A", "k", "\"x\""},
        {"empty quotes", "[A]\nk=''\n", "A", "k", ""},
        {"lone quote kept", "[A]\nk=\"\n", "A", "k", "\""},
        {"unmatched quotes kept", "[A]\nk=\"abc'\n", "A", "k", "\"abc'"},
        {"quotes inside kept", "[A]\nk=a\"b\"\n", "A", "k", "a\"b\""},
        {"first key wins", "[A]\nk=1\nk=2\n", "A", "k", "1"},
        {"first section wins", "[A]\nx=0\n[B]\n[a]\nk=2\n", "A", "k", std::nullopt},
        {"key of another section", "[A]\n[B]\nk=1\n", "A", "k", std::nullopt},
        {"key before any section", "k=1\n[A]\n", "A", "k", std::nullopt},
        {"missing section", "[B]\nk=1\n", "A", "k", std::nullopt},
        {"last line without break, CR only", "[A]\rk=5", "A", "k", "5"},
        {"UTF-8 mark", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "1"},
        {"UTF-16 mark", std::string("\xFF\xFE[\0A\0]\0\n\0k\0=\0\x31\0", 16), "A", "k", "1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TIniText(c.File).Value(c.Section, c.Key), c.Expected) << c.Name;
}

struct TUpdateCase {
    const char *Name;
    std::string File;
    std::string Section, Key, Value;
    std::string Expected;
};

TEST(IniText, UpdatesInPlaceAndKeepsEveryOtherLine)
{
    // Lines already there keep their own breaks, but each added line ends in CRLF, and a missing
    // final break is supplied first; a new key goes after the last non-blank line of its section,
    // and a bare name is completed with its spelling from the file.
    const TUpdateCase cases[] = {
        {"empty file", "", "Options", "Difficulty", "3", "[Options]\r\nDifficulty=3\r\n"},
        {"in place, other lines and LF endings kept",
         "; mine\n[Options]\nDifficulty=1\nnoise line\nEnable hints=1\n", "Options", "difficulty", "7",
         "; mine\n[Options]\nDifficulty=7\nnoise line\nEnable hints=1\n"},
        {"first of two keys changes", "[A]\nk=1\nk=2\n", "A", "k", "9", "[A]\nk=9\nk=2\n"},
        {"name without = filled in place", "[A]\n  k \nk=2\n", "A", "K", "9", "[A]\nk=9\nk=2\n"},
        {"quoted value replaced", "[A]\nk=\"1\"\n", "A", "k", "2", "[A]\nk=2\n"},
        {"new key at the end of its section, before the blank line",
         "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key after a last line without break", "[A]\nx=1", "A", "z", "3", "[A]\nx=1\r\nz=3\r\n"},
        {"new section at the end", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\r\n[B]\r\ny=2\r\n"},
        {"UTF-8 mark kept", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x", "2", "\xEF\xBB\xBF[A]\r\nx=2\r\n"},
        {"UTF-16 mark kept", std::string("\xFF\xFE[\0A\0]\0\n\0", 10), "A", "k", "1",
         std::string("\xFF\xFE[\0A\0]\0\n\0k\0=\0\x31\0\r\0\n\0", 20)},
    };
    for (const auto &c : cases) {
        TIniText text(c.File);
        text.SetValue(c.Section, c.Key, c.Value);
        EXPECT_EQ(text.Bytes(), c.Expected) << c.Name;
    }
}

TEST(IniText, RefusesWhatCannotBeOneLine)
{
    // Each pair would give a line that reads back differently or splits: an empty section, a ] or
    // line break in it, or a key that is empty, holds =, or starts with ; or [.
    const std::pair<std::string, std::string> names[] = {
        {"", "k"}, {"A]", "k"}, {"A\r\n", "k"}, {"A", ""}, {"A", "k=v"}, {"A", ";k"}, {"A", "[k"}, {"A", "k\n"},
    };
    for (const auto &[section, key] : names) {
        TIniText text("[A]\nk=1\n");
        EXPECT_THROW(text.SetValue(section, key, "1"), EIniFileException) << section << " / " << key;
        EXPECT_EQ(text.Bytes(), "[A]\nk=1\n");
    }
    TIniText text;
    // The value is checked too: a line break in it is refused.
    EXPECT_THROW(text.SetValue("A", "k", "two\r\nlines"), EIniFileException);
}

// Members are built in declaration order, so Folder exists before File is formed from it and File
// before Ini is given it.
class IniFileTest : public testing::Test {
protected:
    TTempFolder Folder;
    std::filesystem::path File = Folder.Path() / "settings.ini";
    TIniFile Ini{File.string()};
};

TEST_F(IniFileTest, MissingFileOrKeyReadsAsDefault)
{
    EXPECT_EQ(Ini.ReadString("Options", "Textures Folder", ".\\Assets"), ".\\Assets");
    EXPECT_EQ(Ini.ReadInteger("Options", "Difficulty", 3), 3);
    EXPECT_TRUE(Ini.ReadBool("Options", "Enable hints", true));
    EXPECT_FALSE(Ini.ValueExists("Options", "Difficulty"));
    // Reading never creates the file.
    EXPECT_FALSE(std::filesystem::exists(File)) << "reading creates nothing";
}

struct TNumberCase {
    std::string Value;
    int32_t Integer; // with default 42
    bool Boolean;    // with default true
};

TEST_F(IniFileTest, IntegersAndBooleansReadAsEncoded)
{
    // Integers take a sign, decimal or a 0x prefix once quotes are removed; anything else,
    // trailing text included, gives the default. Booleans read zero as false and any other number
    // as true, and otherwise give their default.
    const TNumberCase cases[] = {
        {"7", 7, true},  {"0", 0, false},   {"-1", -1, true},   {"2", 2, true},     {"0x10", 16, true},
        {"\"7\"", 7, true}, {"'0'", 0, false},
        {"yes", 42, true}, {"", 42, true},  {"1.5", 42, true},  {"3 apples", 42, true},
    };
    for (const auto &c : cases) {
        // The next read sees the replaced file because the file is read again on each access.
        WriteAll(File, "[Options]\r\nv=" + c.Value + "\r\n");
        EXPECT_EQ(Ini.ReadInteger("Options", "v", 42), c.Integer) << c.Value;
        EXPECT_EQ(Ini.ReadBool("Options", "v", true), c.Boolean) << c.Value;
    }
}

TEST_F(IniFileTest, EveryWriteReachesTheFileAtOnce)
{
    Ini.WriteBool("Application", "Fullscreen", true);
    // Booleans are stored as 1 and 0, and the first write creates the file with its header.
    EXPECT_EQ(ReadAll(File), "[Application]\r\nFullscreen=1\r\n");
    Ini.WriteInteger("Options", "Difficulty", -5);
    Ini.WriteBool("Application", "Fullscreen", false);
    EXPECT_EQ(ReadAll(File), "[Application]\r\nFullscreen=0\r\n[Options]\r\nDifficulty=-5\r\n");

    // A change made by someone else between two accesses is seen and kept.
    WriteAll(File, ReadAll(File) + "Other=x\r\n");
    // The appended line falls under the last header in the file, [Options].
    EXPECT_EQ(Ini.ReadString("Options", "Other", ""), "x");
    Ini.WriteString("Options", "Difficulty", "2");
    EXPECT_EQ(ReadAll(File), "[Application]\r\nFullscreen=0\r\n[Options]\r\nDifficulty=2\r\nOther=x\r\n");
}

TEST_F(IniFileTest, OversizedFileIsRefusedAndLeftAlone)
{
    // The semicolons make one comment line, so the file holds nothing readable yet exceeds the
    // limit by the header's length.
    const std::string huge = "[Options]\r\n" + std::string(TIniFile::MaxFileBytes, ';');
    WriteAll(File, huge);
    EXPECT_THROW(Ini.ReadString("Options", "k", ""), EIniFileException);
    EXPECT_THROW(Ini.WriteString("Options", "k", "1"), EIniFileException);
    EXPECT_EQ(ReadAll(File), huge);
}

TEST_F(IniFileTest, WritingIntoAMissingFolderRaises)
{
    TIniFile ini((Folder.Path() / "absent" / "settings.ini").string());
    EXPECT_THROW(ini.WriteBool("Application", "Fullscreen", false), EIniFileException);
    // Only writing fails there; reading still gives the default.
    EXPECT_EQ(ini.ReadInteger("Options", "Difficulty", 3), 3);
}

} // namespace
