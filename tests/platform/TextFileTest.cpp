/*
 * Tests the text-file layer: splitting text into lines, choosing an encoding from a byte order
 * mark, bounded reads that raise on failure, atomic replacement of a file, removal of the
 * temporary files a killed writer left, and strict parsing of whole numbers. Tests that touch
 * files work in a TTempFolder of their own. The POSIX-only cases build FIFOs, links to devices and
 * a forked child killed between its write and its rename.
 */
#include "platform/StrToInt.h"
#include "platform/TextFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <optional>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct TSplitCase {
    std::string Text;
    Lines Expected;
};

TEST(TextFile, SplitEndsLinesAtCrLfCrOrLfAndNoLineAfterAFinalBreak)
{
    // Each lone CR, lone LF and CR-LF pair ends one line, and a final break adds no empty line
    // after it, so "a\r\n\r\n" gives "a" and "", and the empty text gives no lines at all.
    const TSplitCase cases[] = {
        {"", {}},
        {"1\r\n", {"1"}},
        {"a", {"a"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n", {""}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR: two breaks, not one
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitTextLines(c.Text), c.Expected) << "text: " << testing::PrintToString(c.Text);
}

struct TEncodingCase {
    std::string Bytes;
    Lines Expected;
};

TEST(TextFile, ByteOrderMarkSelectsTheEncoding)
{
    const TTempFolder folder;
    // Every case rewrites the same file, so no case sees the bytes of the one before. Both UTF-16
    // strings are built with an explicit length of 10 because their zero bytes would otherwise end
    // the literal early.
    const TEncodingCase cases[] = {
        {"x\r\ny\r\n", {"x", "y"}},
        {"\xEF\xBB\xBF" "x\r\ny", {"x", "y"}},
        {std::string("\xFF\xFE" "1\0\r\0\n\0\xE4\0", 10), {"1", "\xC3\xA4"}},             // UTF-16 LE, "1", "ä"
        {std::string("\xFE\xFF\0" "1\0\r\xD8\x3D\xDE\x00", 10), {"1", "\xF0\x9F\x98\x80"}}, // UTF-16 BE, surrogate pair
        {"caf\xC3\xA9\n", {"caf\xC3\xA9"}},                                                // no mark: UTF-8 as it is
    };
    for (const auto &c : cases) {
        const auto file = folder.Path() / "lines.txt";
        WriteAll(file, c.Bytes);
        EXPECT_EQ(ReadTextLines(file.string(), 1024), c.Expected) << testing::PrintToString(c.Bytes);
    }
}

TEST(TextFile, EncodingRoundTripsThroughEveryMark)
{
    // The text holds a backslash, a two-byte and a four-byte UTF-8 sequence and a CR-LF, so each
    // encoding must carry non-ASCII text and a surrogate pair and must keep the line break
    // unchanged.
    const std::string text = "Textures Folder=.\\T\xC3\xA9xtures \xF0\x9F\x98\x80\r\n";
    for (const auto encoding : {TTextEncoding::teAnsi, TTextEncoding::teUtf8Bom, TTextEncoding::teUtf16LE,
                                TTextEncoding::teUtf16BE}) {
        const std::string bytes = EncodeText(text, encoding);
        // Detection from the bytes alone must name the encoding that wrote them.
        EXPECT_EQ(DetectTextEncoding(bytes), encoding);
        EXPECT_EQ(DecodeText(bytes, encoding), text);
    }
}

TEST(TextFile, ReadingIsBoundedAndFailuresRaise)
{
    const TTempFolder folder;
    const auto file = folder.Path() / "data.bin";
    WriteAll(file, std::string(100, 'a'));
    // The limit is inclusive: a 100-byte file reads with a limit of 100 and raises EFileTooLarge
    // with 99.
    EXPECT_EQ(ReadFileBytes(file.string(), 100).size(), 100u);
    EXPECT_THROW(ReadFileBytes(file.string(), 99), EFileTooLarge);
    EXPECT_THROW(ReadFileBytes((folder.Path() / "missing.txt").string(), 100), EFileError);
    EXPECT_THROW(ReadFileBytes(folder.Path().string(), 100), EFileError); // a folder is no file
}

#ifndef _WIN32
// What stands in a file's place and could hold a reader forever: the read
// returns or raises at once, and an endless device stops at the bound.
TEST(TextFile, ReadingNeverWaits)
{
    // An empty Bytes means the read must raise EFileError; TooLarge is checked first, so it wins
    // over Bytes.
    struct TCase {
        const char *Name;
        std::function<void(const std::filesystem::path &)> Arrange;
        std::optional<std::string> Bytes; // nothing: EFileError expected
        bool TooLarge = false;
    };
    const TTempFolder folder;
    // The write end opened by the second case, held open through its read so that the FIFO has a
    // writer with nothing ready; it is closed and reset after each case.
    int writer = -1;
    const TCase cases[] = {
        {"FIFO without a writer reads as empty",
         [](const std::filesystem::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, ""},
        {"FIFO whose writer has nothing ready",
         [&writer](const std::filesystem::path &p) {
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
             const int reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK); // lets the writer open at once
             writer = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);
             ::close(reader);
             ASSERT_GE(writer, 0);
         },
         std::nullopt},
        {"link to an endless device",
         [](const std::filesystem::path &p) { std::filesystem::create_symlink("/dev/zero", p); }, std::nullopt, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = folder.Path() / ("file" + std::to_string(n++));
        c.Arrange(file);
        // The limit of 1000 is what stops the read of /dev/zero, which never ends on its own.
        if (c.TooLarge)
            EXPECT_THROW(ReadFileBytes(file.string(), 1000), EFileTooLarge);
        else if (c.Bytes)
            EXPECT_EQ(ReadFileBytes(file.string(), 1000), *c.Bytes);
        else
            EXPECT_THROW(ReadFileBytes(file.string(), 1000), EFileError);
        if (writer >= 0)
            ::close(writer);
        writer = -1;
    }
}
#endif

TEST(TextFile, AtomicWriteReplacesTheFileAndLeavesNothingElse)
{
    const TTempFolder folder;
    const auto file = folder.Path() / "game.dat";
    WriteFileAtomic(file.string(), "first");
    EXPECT_EQ(ReadAll(file), "first");

#ifndef _WIN32
    ::chmod(file.c_str(), 0640);
#endif
    // The chmod before this write checks that the replacement takes over the old file's
    // permissions rather than the defaults of a new file.
    WriteFileAtomic(file.string(), "second\r\n");
    EXPECT_EQ(ReadAll(file), "second\r\n");
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "a replaced file keeps its permissions";
#endif

    // A single entry left in the folder shows that the temporary file used for the replacement was
    // renamed or removed.
    int entries = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file stays behind";
}

#ifndef _WIN32
TEST(TextFile, AtomicWriteThroughALinkReplacesTheLinkedFile)
{
    const TTempFolder folder;
    const auto target = folder.Path() / "kept-elsewhere.ini";
    const auto link = folder.Path() / "settings.ini";
    WriteAll(target, "old");
    std::filesystem::create_symlink(target, link);
    // The write must follow the link and replace its target; replacing the link itself would make
    // is_symlink false and leave the target at "old".
    WriteFileAtomic(link.string(), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadAll(target), "new");
}
#endif

#ifndef _WIN32
// A writer killed between writing and renaming leaves its temporary file;
// the next start removes it, and only it: the old file, other files, and
// the temporary file of a writer still running stay.
TEST(TextFile, WhatAKilledWriterLeftGoesAtTheNextStart)
{
    const TTempFolder folder;
    const auto file = folder.Path() / "record.ini";
    WriteAll(file, "old");
    // This name ends in .tmp, yet the cleanup must leave it in place.
    WriteAll(folder.Path() / "notes.~txt.tmp", "not a writer's");
    // A running writer's: this very process.
    const auto running = folder.Path() / ("game.dat.~" + std::to_string(::getpid()) + "-7.tmp");
    WriteAll(running, "half");

    std::string left;
    // The child installs a hook that writes the temporary file's path into the pipe and then sends
    // itself SIGKILL, so WriteFileAtomic stops after writing and before renaming; _exit(1) runs
    // only if the hook never fires. The parent closes its own write end so that the read below
    // sees end of file instead of waiting when the child wrote nothing.
    const int pipe = [&] {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            SetBeforeRenameHook([&](const std::string &temp) {
                (void)!::write(ends[1], temp.data(), temp.size());
                ::kill(::getpid(), SIGKILL);
            });
            WriteFileAtomic(file.string(), "new");
            ::_exit(1);
        }
        ::close(ends[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "killed before its rename";
        return ends[0];
    }();
    char name[4096];
    const ssize_t n = ::read(pipe, name, sizeof name);
    ::close(pipe);
    ASSERT_GT(n, 0);
    left.assign(name, static_cast<std::size_t>(n));
    ASSERT_TRUE(std::filesystem::exists(left)) << "the kill left its temporary file";
    EXPECT_EQ(ReadAll(file), "old");

    // Exactly one file goes, the killed child's; the other temporary name carries this process's
    // id, and this process is still running.
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder.Path().string()), 1);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "notes.~txt.tmp"));
    // A missing folder counts as nothing removed and raises nothing.
    EXPECT_EQ(RemoveStaleTemporaryFiles((folder.Path() / "absent").string()), 0) << "no folder, nothing to do";
}
#endif

TEST(TextFile, AtomicWriteIntoAMissingFolderRaises)
{
    const TTempFolder folder;
    const auto file = folder.Path() / "absent" / "game.dat";
    EXPECT_THROW(WriteFileAtomic(file.string(), "x"), EFileError);
    // The failed write must not create the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "absent"));
}

struct TIntCase {
    std::string Text;
    TIntNotation Notation;
    std::optional<int32_t> Expected;
};

TEST(StrToInt, AcceptsOnlyWholeNumbersWithin32Bits)
{
    constexpr auto dec = TIntNotation::inDecimal;
    constexpr auto hex = TIntNotation::inDecimalOrHex;
    // Decimal text admits a sign and leading zeros, but no spaces, no bare sign and no overflow,
    // which is rejected rather than clamped. With inDecimalOrHex, a 0x or 0X prefix reads up to 32
    // bits as unsigned and wraps them into the signed range, so 0xFFFFFFFF gives -1; leading zeros
    // beyond eight digits are still allowed.
    const TIntCase cases[] = {
        {"0", dec, 0},           {"+7", dec, 7},           {"-12", dec, -12},
        {"007", dec, 7},         {"2147483647", dec, INT32_MAX},
        {"-2147483648", dec, INT32_MIN},                   {"2147483648", dec, std::nullopt},
        {"-2147483649", dec, std::nullopt},                {"99999999999999999999", dec, std::nullopt},
        {"", dec, std::nullopt}, {"-", dec, std::nullopt}, {"12a", dec, std::nullopt},
        {" 1", dec, std::nullopt}, {"1 ", dec, std::nullopt}, {"yes", dec, std::nullopt},
        {"x", dec, std::nullopt}, {"0x1F", dec, std::nullopt}, {"0x1F", hex, 31},
        {"0X1f", hex, 31},       {"0xFFFFFFFF", hex, -1},  {"0x000000010", hex, 16},
        {"0x100000000", hex, std::nullopt},                {"0x", hex, std::nullopt},
        {"0xG", hex, std::nullopt}, {"-5", hex, -5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TryStrToInt(c.Text, c.Notation), c.Expected) << '"' << c.Text << '"';
}

} // namespace
