// The settings format is what the system's private-profile functions read
// and write. On Windows (or Wine) this compares TIniText with them on a
// generated corpus of tricky files: every query is read both ways, and after
// an update each side's file must mean the same to the other's reader
// (compared by meaning, since the system rewrites the whole file).
//
// Left out of the corpus on purpose: lone CR line ends, form feed, vertical
// tab and ^Z (which some implementations trim as blanks) and text outside
// ASCII in files without a byte-order mark (read in the ANSI code page).
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "platform/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The system's reading of one key; nothing when it gives the default back.
std::optional<std::string> SystemValue(const fs::path &file, const std::string &section, const std::string &key)
{
    const wchar_t *absent = L"\x01absent\x01";
    std::wstring buffer(4096, L'\0');
    const DWORD length =
        ::GetPrivateProfileStringW(WideFromUtf8(section).c_str(), WideFromUtf8(key).c_str(), absent, buffer.data(),
                                   static_cast<DWORD>(buffer.size()), file.wstring().c_str());
    buffer.resize(length);
    if (buffer == absent)
        return std::nullopt;
    return Utf8FromWide(buffer);
}

// Lines that have tripped INI readers up, and plain ones between them.
const char *const Vocabulary[] = {
    "[A]", "[ a ]", "[B]", "  [A]  ", "[A] tail", "[A", "[]", "[A]]",
    "k=1", " k = 2 ", "K=3", "k", "  k  ", "k\t=\t4", "k==", "k=a=b", "k=",
    "k=\"q\"", "k='q'", "k=\"", "k=\"a'", "k=''", "k= \" x \" ", "k=\"\"x\"\"", "k='a\"", "k=a\"b\"",
    ";k=5", " ;k=6", "#k=7", "=8", "k2=9", "k 2=10", "k2", "k 2 = 'v w'",
    "", "   ", "\t", "junk line", "k=;not a comment",
};

const char *const Sections[] = {"A", "a", " A ", "B", "C"};
const char *const Keys[] = {"k", "K", " k ", "k2", "k 2", "#k", "junk line"};

struct TCorpusFile {
    std::string Bytes;
    std::string Description; // the file as a C string, for messages
};

std::string Escaped(const std::string &bytes)
{
    std::ostringstream out;
    for (const char c : bytes) {
        if (c == '\r') out << "\\r";
        else if (c == '\n') out << "\\n";
        else if (c == '\t') out << "\\t";
        else if (c == '"') out << "\\\"";
        else out << c;
    }
    return out.str();
}

// Files of random lines of the vocabulary. Some writers rewrite the whole
// file and drop the header of a section with an empty name ("[]"), so that
// its keys join the section before: the files for the write comparison have
// none.
std::vector<TCorpusFile> Corpus(std::size_t count, bool emptySectionNames)
{
    std::mt19937 random(2024);
    std::vector<TCorpusFile> files;
    for (std::size_t n = 0; n < count; ++n) {
        std::string text;
        const std::size_t lines = 1 + random() % 12;
        const char *lineBreak = random() % 2 ? "\r\n" : "\n";
        for (std::size_t i = 0; i < lines; ++i) {
            const std::string line = Vocabulary[random() % std::size(Vocabulary)];
            if (line != "[]" || emptySectionNames)
                text += line + lineBreak;
        }
        if (random() % 4 == 0 && !text.empty())
            text.resize(text.size() - std::string(lineBreak).size()); // no break after the last line
        const int encoding = static_cast<int>(random() % 6);
        const std::string bytes = encoding == 0   ? EncodeText(text, TTextEncoding::teUtf16LE)
                                  : encoding == 1 ? EncodeText(text, TTextEncoding::teUtf8Bom)
                                                  : text;
        files.push_back({bytes, Escaped(text)});
    }
    return files;
}

class IniCompareTest : public testing::Test {
protected:
    IniCompareTest()
    {
        Folder = fs::temp_directory_path() / ("trisk-ini-compare-" + std::to_string(::GetCurrentProcessId()));
        fs::create_directories(Folder);
    }
    ~IniCompareTest() override
    {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }

    // Each file under a name of its own: the system may keep files it has
    // read in a cache keyed by name and time.
    fs::path Write(const std::string &bytes)
    {
        const fs::path file = Folder / ("corpus" + std::to_string(Files++) + ".ini");
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    fs::path Folder;
    int Files = 0;
};

TEST_F(IniCompareTest, ReadsLikeTheSystem)
{
    int mismatches = 0;
    for (const TCorpusFile &c : Corpus(400, true)) {
        const fs::path file = Write(c.Bytes);
        const TIniText ours(c.Bytes);
        for (const char *section : Sections)
            for (const char *key : Keys) {
                const auto expected = SystemValue(file, section, key);
                const auto actual = ours.Value(section, key);
                if (actual != expected && ++mismatches <= 10)
                    ADD_FAILURE() << "\"" << c.Description << "\" [" << section << "] " << key << ": system "
                                  << expected.value_or("(absent)") << ", ours " << actual.value_or("(absent)");
            }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(IniCompareTest, WritesMeanTheSameAsTheSystems)
{
    const char *const values[] = {"v", "\"q\"", " sp ", ""};
    std::mt19937 random(7);
    int mismatches = 0;
    for (const TCorpusFile &c : Corpus(250, false)) {
        const std::string section = Sections[random() % std::size(Sections)];
        const std::string key = Keys[random() % 5]; // names a writer accepts
        const std::string value = values[random() % std::size(values)];

        const fs::path theirs = Write(c.Bytes);
        ASSERT_TRUE(::WritePrivateProfileStringW(WideFromUtf8(section).c_str(), WideFromUtf8(key).c_str(),
                                                 WideFromUtf8(value).c_str(), theirs.wstring().c_str()));
        TIniText ours(c.Bytes);
        ours.SetValue(section, key, value);
        const fs::path oursOnDisk = Write(ours.Bytes());
        const TIniText theirsRead(ReadFileBytes(theirs.string(), 1 << 20));

        for (const char *s : Sections)
            for (const char *k : Keys) {
                // Each file read by the other side's reader.
                const auto systemOfOurs = SystemValue(oursOnDisk, s, k);
                const auto oursOfTheirs = theirsRead.Value(s, k);
                if (systemOfOurs != oursOfTheirs && ++mismatches <= 10)
                    ADD_FAILURE() << "\"" << c.Description << "\" after [" << section << "] " << key << "=" << value
                                  << ", reading [" << s << "] " << k << ": system on ours "
                                  << systemOfOurs.value_or("(absent)") << ", ours on the system's "
                                  << oursOfTheirs.value_or("(absent)");
            }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
