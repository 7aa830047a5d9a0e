/*
 * Checks the saved-game file end to end: the ten-line text written by FormatSavedGame and read by
 * ParseSavedGame, the file in the data folder through SaveGameToDataFolder,
 * LoadGameFromDataFolder, SaveGameFile and LoadGameFile, and the game's own save and load keys
 * through the calls GameFixture records. GameFileTest points the data root at a temporary folder
 * through an environment variable, and every expected path is built under that root. A refused
 * load must leave the board and the side to move as they were. A failed save must leave the old
 * file whole, with nothing else beside it. On POSIX systems, faults that need dropped rights or
 * size limits are set up in forked children, which report back only through their exit code or the
 * signal that ended them.
 */
#include "game/SaveGame.h"
#include "tests/game/GameFixture.h"
#include "platform/TextFile.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif


namespace {

// Nine empty cells and a side to move of 1, each written as one digit and CR LF: 10 lines of 3
// bytes make the 30 bytes the first test checks.
const std::string NewGameFile = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";

// X in the centre and a corner, O in another corner, O to move.
const TSavedGame MidGame{{1, 0, 2, 0, 1, 0, 0, 0, 0}, 2};

// Every line gets the break after it, the last one too, so an empty list gives an empty string and
// a file ends with a break unless the text is written out by hand.
std::string Lines(std::initializer_list<const char *> lines, const char *lineBreak = "\r\n")
{
    std::string text;
    for (const char *line : lines)
        text += std::string(line) + lineBreak;
    return text;
}

// The third position round-trips cell value 255 and side 9, so the format keeps values that are
// neither mark nor side unchanged.
TEST(SavedGameFormat, NewGameIsThirtyBytesAndPositionsRoundTrip)
{
    EXPECT_EQ(FormatSavedGame(TSavedGame{}), NewGameFile);
    EXPECT_EQ(NewGameFile.size(), 30u);
    EXPECT_EQ(FormatSavedGame(MidGame), Lines({"1", "0", "2", "0", "1", "0", "0", "0", "0", "2"}));
    for (const TSavedGame &game : {TSavedGame{}, MidGame, TSavedGame{{255, 7, 0, 0, 0, 0, 0, 0, 1}, 9}}) {
        const TLoadResult result = ParseSavedGame(FormatSavedGame(game));
        EXPECT_EQ(result.Status, TLoadStatus::lsLoaded);
        EXPECT_EQ(result.Game, game);
    }
}

// Game is compared only when Status is lsLoaded; for refused cases it stays empty and is ignored.
struct TParseCase {
    const char *Name;
    std::string Bytes;
    TLoadStatus Status;
    TSavedGame Game; // when loaded
};

// A trailing empty line counts as an eleventh line, but a last line with no break is accepted.
// Numbers keep only their low byte: "300" gives 300 - 256 = 44, "-1" gives 255 and the side "257"
// gives 1. A value of 2^32 + 2 is refused outright instead of wrapping.
TEST(SavedGameFormat, ParsesAllTenLinesOrNothing)
{
    const TParseCase cases[] = {
        {"empty file", "", TLoadStatus::lsInvalidSize, {}},
        {"nine lines", Lines({"0", "0", "0", "0", "0", "0", "0", "0", "0"}), TLoadStatus::lsInvalidSize, {}},
        {"eleven lines", NewGameFile + "1\r\n", TLoadStatus::lsInvalidSize, {}},
        {"extra empty line at the end", NewGameFile + "\r\n", TLoadStatus::lsInvalidSize, {}},
        {"fourth line x", Lines({"1", "1", "1", "x", "0", "0", "0", "0", "0", "2"}), TLoadStatus::lsInvalid, {}},
        {"empty line", Lines({"1", "", "1", "0", "0", "0", "0", "0", "0", "2"}), TLoadStatus::lsInvalid, {}},
        {"digits then letters", Lines({"1", "2a", "0", "0", "0", "0", "0", "0", "0", "2"}), TLoadStatus::lsInvalid, {}},
        {"blank around digits", Lines({"1", " 2", "0", "0", "0", "0", "0", "0", "0", "2"}), TLoadStatus::lsInvalid, {}},
        {"beyond 32 bits", Lines({"1", "0", "0", "0", "0", "0", "0", "0", "0", "4294967298"}), TLoadStatus::lsInvalid, {}},
        {"LF endings", Lines({"1", "0", "2", "0", "1", "0", "0", "0", "0", "2"}, "\n"), TLoadStatus::lsLoaded, MidGame},
        {"CR endings, none at the end", "1\r0\r2\r0\r1\r0\r0\r0\r0\r2", TLoadStatus::lsLoaded, MidGame},
        {"UTF-8 mark", "\xEF\xBB\xBF" + FormatSavedGame(MidGame), TLoadStatus::lsLoaded, MidGame},
        {"UTF-16 mark", EncodeText(FormatSavedGame(MidGame), TTextEncoding::teUtf16LE), TLoadStatus::lsLoaded, MidGame},
        {"signs, zeros and low bytes", Lines({"+1", "-0", "0002", "300", "-1", "0", "0", "0", "0", "257"}),
         TLoadStatus::lsLoaded, {{1, 0, 2, 44, 255, 0, 0, 0, 0}, 1}},
    };
    // Every case checks its status, and a refused case must not produce some other refusal by
    // mistake.
    for (const auto &c : cases) {
        const TLoadResult result = ParseSavedGame(c.Bytes);
        EXPECT_EQ(result.Status, c.Status) << c.Name;
        if (c.Status == TLoadStatus::lsLoaded) {
            EXPECT_EQ(result.Game, c.Game) << c.Name;
        }
    }
}

// The data folder under a temporary root, as the player's keys use it.
class GameFileTest : public testing::Test {
protected:
    // Root is declared before DataHome and File, and members are built in declaration order, so
    // its path exists when the other two use it.
    TTempFolder Root;
    // For the life of each test the data root variable names the temporary folder, and saves land
    // under it.
    TScopedEnv DataHome{DataRootVariable, Root.Path().string()};
    std::filesystem::path File = Root.Path() / "FerrowSoftware" / "Trisk" / "game.dat";
};

// Saving twice checks that a second save replaces the first instead of adding to it.
TEST_F(GameFileTest, SaveThenLoadRestoresThePosition)
{
    const TGameFileReport saved = SaveGameToDataFolder(TSavedGame{});
    EXPECT_FALSE(saved.IsError);
    EXPECT_EQ(saved.Text.Render(), "Game saved!");
    EXPECT_EQ(ReadAll(File), NewGameFile);

    EXPECT_FALSE(SaveGameToDataFolder(MidGame).IsError);
    EXPECT_EQ(ReadAll(File), FormatSavedGame(MidGame)) << "saving twice keeps the second";

    // Every cell and the side start with values that differ from MidGame, so a load that skipped
    // any of them would fail the comparison.
    TSavedGame game{{2, 2, 2, 2, 2, 2, 2, 2, 2}, 1};
    const TGameFileReport loaded = LoadGameFromDataFolder(game);
    EXPECT_FALSE(loaded.IsError);
    EXPECT_EQ(loaded.Text.Render(), "Game loaded!");
    EXPECT_EQ(game, MidGame);
}

struct TRefusedCase {
    const char *Name;
    // With no value, the case writes no file, so the load finds nothing.
    std::optional<std::string> File; // nothing: no file at all
    std::string Text;
};

TEST_F(GameFileTest, ARefusedLoadChangesNothing)
{
    // A missing file counts as a size failure. substr(3) drops the first "0\r\n" and leaves nine
    // lines.
    const TRefusedCase cases[] = {
        {"no saved game yet", std::nullopt, "The game save file is of invalid size."},
        {"eleven lines", NewGameFile + "0\r\n", "The game save file is of invalid size."},
        {"nine lines", NewGameFile.substr(3), "The game save file is of invalid size."},
        {"fourth line x", Lines({"1", "1", "1", "x", "0", "0", "0", "0", "0", "1"}), "The game save file is invalid."},
    };
    for (const auto &c : cases) {
        // The previous case's file is removed first. remove on a missing path just returns false,
        // so the first pass runs as well.
        std::filesystem::remove(File);
        if (c.File) {
            // The folder may not exist yet when no earlier save has made it, and WriteAll needs
            // it.
            std::filesystem::create_directories(File.parent_path());
            WriteAll(File, *c.File);
        }
        // The game starts at MidGame, so any change a refused load made would show in the last
        // check.
        TSavedGame game = MidGame;
        const TGameFileReport report = LoadGameFromDataFolder(game);
        EXPECT_TRUE(report.IsError) << c.Name;
        EXPECT_EQ(report.Title.Render(), "Invalid game load") << c.Name;
        EXPECT_EQ(report.Text.Render(), c.Text) << c.Name;
        EXPECT_EQ(game, MidGame) << c.Name << ": the board and the side to move stay";
    }
}

TEST_F(GameFileTest, AHugeFileIsOfInvalidSizeWithoutBeingRead)
{
    std::filesystem::create_directories(File.parent_path());
    WriteAll(File, NewGameFile);
    std::filesystem::resize_file(File, std::uintmax_t{1} << 30); // 1 GB, sparse
    // LoadGameFile is called directly with the folder string, backslashes and a trailing one
    // included. A file of 1073741824 bytes must get the same lsInvalidSize as a file of nine or
    // eleven lines.
    EXPECT_EQ(LoadGameFile(Root.Stored() + "FerrowSoftware\\Trisk\\").Status, TLoadStatus::lsInvalidSize);
}

TEST_F(GameFileTest, AnUnreadableFileIsReportedWithTheFolderAndWhy)
{
    // A directory at the file's own path cannot be read as a file. The message names the parent
    // folder and says a folder is in the way.
    std::filesystem::create_directories(File); // a folder where the file should be
    TSavedGame game = MidGame;
    const TGameFileReport report = LoadGameFromDataFolder(game);
    EXPECT_TRUE(report.IsError);
    EXPECT_EQ(report.Title.Render(), "Load error");
    EXPECT_EQ(report.Text.Render(),
              "Could not load the game from " + File.parent_path().string() + ". A folder is in the way.");
    EXPECT_EQ(game, MidGame);
}

#ifndef _WIN32
// Faults arranged in child processes (fork, rights, limits) exist on POSIX
// systems only; on Windows a save into a folder in the file's place stands
// for them (GameSaveKeysTest).

// How a save can fail, arranged inside a child process so that dropping
// rights or limits does not reach the test itself.
struct TFaultCase {
    const char *Name;
    // Runs in the child before the save. It returns false when the fault could not be set up, and
    // the child then exits with 2, which the test treats as a setup failure, not as a failed save.
    bool (*Arrange)(const std::filesystem::path &gameFolder);
    // Put between the folder and the final full stop of the expected "Save error" text.
    const char *Reason; // as the dialog names it
};

bool ReadOnlyFolder(const std::filesystem::path &gameFolder)
{
    // 0555 removes write permission for everyone but keeps read and search, so the folder can
    // still be listed and passed through.
    if (::chmod(gameFolder.c_str(), 0555) != 0)
        return false;
    // Root writes anywhere: become an ordinary user who may pass through.
    if (::geteuid() == 0)
        return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
    // A user other than root is already refused by the chmod.
    return true;
}

bool DiskFull(const std::filesystem::path &)
{
    // Files may grow to 10 bytes: the 30 bytes of a save do not fit.
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 10. With SIGXFSZ ignored, a write past the limit fails instead
    // of ending the process, so the save has to report it.
    const rlimit limit{10, 10};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Each case starts from a fresh 30-byte new-game file and tries to replace it with MidGame in a
// child under the fault.
TEST_F(GameFileTest, AFailedSaveReportsAndKeepsTheOldFileWhole)
{
    const TFaultCase cases[] = {{"read-only folder", ReadOnlyFolder, "Permission denied"},
                                {"disk full", DiskFull, "The system refused it"}};
    for (const auto &c : cases) {
        ASSERT_FALSE(SaveGameToDataFolder(TSavedGame{}).IsError);
        // The root and the maker's folder must be passable for another user.
        for (const auto &folder : {Root.Path(), Root.Path() / "FerrowSoftware"})
            std::filesystem::permissions(folder, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);

        // Exit codes: 0 means the report matched, 1 means it did not, 2 means the fault could not
        // be set up, and 3 means an exception was thrown. _exit skips the exit handlers and stdio
        // flushing the child shares with the test process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!c.Arrange(File.parent_path()))
                ::_exit(2);
            try {
                const TGameFileReport report = SaveGameToDataFolder(MidGame);
                const std::string text =
                    "Could not save the game into " + File.parent_path().string() + ". " + c.Reason + ".";
                ::_exit(report.IsError && report.Title.Render() == "Save error" && report.Text.Render() == text ? 0 : 1);
            } catch (...) {
                ::_exit(3); // raised instead of reporting
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must end through _exit; ending by a signal means the save neither reported nor
        // threw.
        ASSERT_TRUE(WIFEXITED(status)) << c.Name;
        ASSERT_NE(WEXITSTATUS(status), 2) << c.Name << ": could not arrange the fault";
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.Name << ": the save must report \"Save error\"";
        // The child shares the file system, so the file it failed to replace must still hold the
        // old new-game text here.
        EXPECT_EQ(ReadAll(File), NewGameFile) << c.Name;
        // The child's chmod stays on the real folder, so write permission is added back for the
        // next case's save.
        std::filesystem::permissions(File.parent_path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        // The folder must hold only game.dat. Any second entry would be a leftover from the save's
        // writing.
        int entries = 0;
        for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(File.parent_path()))
            ++entries;
        EXPECT_EQ(entries, 1) << c.Name << ": no temporary file stays behind";
    }
}

// longer uses three-digit values, so its file is 9 × 5 + 5 = 50 bytes against the 30 of MidGame.
// Limits 0 to 49 must each kill the child, and only 50 lets it finish.
TEST_F(GameFileTest, AKilledSaveNeverLeavesAPartialFile)
{
    // A child saves a longer position over the saved one and is killed
    // (SIGXFSZ) the moment its writing passes a file size limit: once at
    // every byte of the new file. game.dat must stay the old whole file, and
    // become the new one only when the limit lets the save finish.
    const std::string folder = GameDataFolder();
    const TSavedGame longer{{200, 201, 202, 203, 204, 205, 206, 207, 208}, 209};
    const std::string old = FormatSavedGame(MidGame), saved = FormatSavedGame(longer);
    // The 30-byte old file every killed save must leave in place.
    SaveGameFile(folder, MidGame);

    for (std::size_t limit = 0; limit <= saved.size(); ++limit) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With SIGXFSZ at its default, the child is killed and would dump core. A zero core
            // limit keeps the 50 killed children from writing dumps.
            const rlimit noCore{0, 0};
            const rlimit size{limit, limit};
            if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &size) != 0)
                ::_exit(2);
            // An exception means the write failed without a signal. The child exits with 1, and
            // the signal check below rejects that.
            try {
                SaveGameFile(folder, longer);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Only at exactly 50 bytes does the whole new file fit within the limit.
        const bool finishes = limit == saved.size();
        if (finishes) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save within its limit failed";
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "not killed at byte " << limit;
        }
        // ASSERT stops at the first limit that leaves a mixed or truncated file, and reports that
        // limit.
        ASSERT_EQ(ReadAll(File), finishes ? saved : old) << "killed at byte " << limit;
    }
    // After the loop the file holds longer, which must still parse as a complete game.
    EXPECT_EQ(LoadGameFile(folder).Status, TLoadStatus::lsLoaded);
}

#endif

// The game's own keys, with the window stood in for by a recorder.
class GameSaveKeysTest : public GameFixture {
protected:
    std::filesystem::path File = DataRoot.Path() / "FerrowSoftware" / "Trisk" / "game.dat";
};

// "X.O.X...." with O to move saves as MidGame, so X is written as 1, O as 2, and the side O as 2.
TEST_F(GameSaveKeysTest, SaveAndLoadRestoreMarksAndTurnOnly)
{
    SetBoard("X.O.X....");
    Game.CurrentTurn = TContent::O;
    Game.SaveGame();
    EXPECT_EQ(Services.Calls, std::vector<std::string>{"ShowNotification(Game saved!)"});
    EXPECT_EQ(ReadAll(File), FormatSavedGame(MidGame));

    SetBoard("XXOOXO...");
    Game.CurrentTurn = TContent::X;
    Game.Options.PlayWithPC = false;
    Game.Options.Difficulty = 1;
    Game.GameActive = false;
    Game.HighlightedCell = 5;
    // Only the load's own calls stay to be compared.
    Services.Calls.clear();
    // Board, turn, options, active flag and highlight were all changed beforehand. The checks
    // below show that only the board and the turn come back.
    Game.LoadGame();

    EXPECT_EQ(Services.Calls, std::vector<std::string>{"ShowNotification(Game loaded!)"});
    EXPECT_EQ(BoardText(Game), "X.O.X....");
    EXPECT_EQ(Game.CurrentTurn, TContent::O);
    EXPECT_FALSE(Game.Options.PlayWithPC);
    EXPECT_EQ(Game.Options.Difficulty, 1);
    EXPECT_FALSE(Game.GameActive) << "loading does not check or restart the game";
    EXPECT_EQ(Game.HighlightedCell, 5);
}

// Three failures in order: bad content, no file, then a save blocked by a folder. Each shows
// exactly one MakeError, and the board is never touched.
TEST_F(GameSaveKeysTest, FailuresShowTheErrorDialogAndChangeNothing)
{
    SetBoard("XXOOXO...");
    std::filesystem::create_directories(File.parent_path());
    // A fourth line of "x" has the right number of lines but is not a number, so the load is
    // "invalid", not "of invalid size".
    WriteAll(File, Lines({"1", "1", "1", "x", "0", "0", "0", "0", "0", "1"}));
    Game.LoadGame();
    EXPECT_EQ(BoardText(Game), "XXOOXO...");
    EXPECT_EQ(Game.CurrentTurn, TContent::X);

    // With the file gone, the second load fails on size, like the missing-file case above.
    std::filesystem::remove(File);
    Game.LoadGame();

    std::filesystem::create_directories(File); // no file can replace a folder
    Game.SaveGame();

    const std::string folder = File.parent_path().string();
    EXPECT_EQ(Services.Calls, (std::vector<std::string>{
                                  "MakeError(Invalid game load|The game save file is invalid.)",
                                  "MakeError(Invalid game load|The game save file is of invalid size.)",
                                  "MakeError(Save error|Could not save the game into " + folder +
                                      ". A folder is in the way.)",
                              }));
    EXPECT_EQ(BoardText(Game), "XXOOXO...");
}

// A data folder that cannot be made is told in the program's own dialog,
// with the folder and the reason in plain words, and loses nothing.
TEST_F(GameSaveKeysTest, AFileWhereTheDataFolderShouldBeIsToldInPlainWords)
{
    // A plain file where the maker's folder belongs stops the data folder from being created, for
    // the save and for the load alike.
    WriteAll(DataRoot.Path() / "FerrowSoftware", "not a folder");
    SetBoard("XXOOXO...");
    Game.SaveGame();
    Game.LoadGame();
    const std::string folder = File.parent_path().string();
    EXPECT_EQ(Services.Calls, (std::vector<std::string>{
                                  "MakeError(Save error|Could not save the game into " + folder +
                                      ". A file is in the way.)",
                                  "MakeError(Load error|Could not load the game from " + folder +
                                      ". A file is in the way.)",
                              }));
    EXPECT_EQ(BoardText(Game), "XXOOXO...");
    // The file in the way must keep its content; neither key may replace or remove it.
    EXPECT_EQ(ReadAll(DataRoot.Path() / "FerrowSoftware"), "not a folder");
}

} // namespace
