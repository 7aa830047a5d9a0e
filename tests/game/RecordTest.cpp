// The record of results: what counts and where, and the file it is kept in,
// bad files included.

#include "game/GameRecord.h"
#include "game/SaveGame.h"
#include "platform/TextFile.h"
#include "tests/game/GameFixture.h"

#include <filesystem>

#ifndef _WIN32
#include "tests/support/ReadOnlyFolder.h"
#endif

namespace {

// Each case counts one result into an empty record and compares the whole record, so a count that
// lands in the wrong level, in People as well as a level, or in the wrong column fails. Counts
// read as wins, losses, draws from the player's side: the computer's win is a loss at its level,
// and level 7 falls into Levels[3].
TEST(Record, EachResultCountsOnceInItsPlace)
{
    struct Case {
        const char *Name;
        TGameResult Result;
        TGameRecord Expected;
    };
    // Builds a record with one level's counts set and everything else zero, so the expected value
    // also says where nothing may be counted.
    const auto level = [](std::size_t at, TLevelRecord counts) {
        TGameRecord record;
        record.Levels[at] = counts;
        return record;
    };
    const auto people = [](TPeopleRecord counts) {
        TGameRecord record;
        record.People = counts;
        return record;
    };
    const Case cases[] = {
        {"the player beats the computer's O", {X, true, O, 3}, level(3, {1, 0, 0})},
        {"the computer's O wins", {O, true, O, 3}, level(3, {0, 1, 0})},
        {"the computer played X and won", {X, true, X, 1}, level(1, {0, 1, 0})},
        {"a draw at the easiest level", {Nobody, true, O, 0}, level(0, {0, 0, 1})},
        {"a level past the hardest is the hardest", {X, true, O, 7}, level(3, {1, 0, 0})},
        {"X wins between two people", {X, false, Nobody, 0}, people({1, 0, 0})},
        {"O wins between two people", {O, false, Nobody, 0}, people({0, 1, 0})},
        {"a draw between two people", {Nobody, false, Nobody, 0}, people({0, 0, 1})},
    };
    for (const Case &c : cases) {
        TGameRecord record;
        record.Count(c.Result);
        EXPECT_EQ(record, c.Expected) << c.Name;
    }

    // A count already at MaxCount stays there when counted again instead of wrapping to zero.
    TGameRecord full;
    full.People.Draws = TGameRecord::MaxCount;
    full.Count({Nobody, false, Nobody, 0});
    EXPECT_EQ(full.People.Draws, TGameRecord::MaxCount) << "a count stops at its end";
}

TEST(Record, FileRoundTripsAndReadsWhatItCan)
{
    TGameRecord record;
    // 2147483647 is the largest signed 32-bit value, so the format must carry it without loss; the
    // "past 32 bits" case below is where it stops.
    record.Levels = {{{1, 2, 3}, {0, 0, 0}, {7, 8, 9}, {2147483647, 0, 5}}};
    record.People = {4, 5, 6};
    const std::string bytes = FormatRecord(record);
    // Levels[3] is written under the [Hard] section, with CRLF line ends and the counts in the
    // order Wins, Losses, Draws.
    EXPECT_NE(bytes.find("[Hard]\r\nWins=2147483647\r\nLosses=0\r\nDraws=5\r\n"), std::string::npos) << bytes;
    const TRecordRead read = ParseRecord(bytes);
    EXPECT_EQ(read.Status, TRecordStatus::rsRead);
    EXPECT_EQ(read.Record, record);

    struct Case {
        const char *Name;
        std::string Bytes;
        TRecordStatus Status;
        TLevelRecord Hard;
    };
    // Only Levels[3] is compared. Counts that are absent stay zero and still give rsRead; section
    // and key names match in any case and with blanks around them. A rejected value is left at
    // zero rather than clamped, and the status drops to rsPartlyRead while other lines still
    // count, or to rsUnreadable when nothing at all could be used.
    const Case cases[] = {
        {"empty", "", TRecordStatus::rsRead, {}},
        {"blank lines", "\r\n\r\n", TRecordStatus::rsRead, {}},
        {"some counts never written", "[Hard]\nWins=3\n", TRecordStatus::rsRead, {3, 0, 0}},
        {"names in another case, blanks", "[HARD]\n  wins = 4 \n", TRecordStatus::rsRead, {4, 0, 0}},
        {"a word for a count", "[Hard]\nWins=3\nLosses=many\n", TRecordStatus::rsPartlyRead, {3, 0, 0}},
        {"a negative count", "[Hard]\nWins=-1\nDraws=2\n", TRecordStatus::rsPartlyRead, {0, 0, 2}},
        {"a count past 32 bits", "[Hard]\nWins=99999999999\nDraws=2\n", TRecordStatus::rsPartlyRead, {0, 0, 2}},
        {"nothing readable", "[Hard]\nWins=x\n", TRecordStatus::rsUnreadable, {}},
        {"no record at all", "\x89PNG\r\n\x1a\n\x00\x01", TRecordStatus::rsUnreadable, {}},
    };
    for (const Case &c : cases) {
        const TRecordRead r = ParseRecord(c.Bytes);
        EXPECT_EQ(r.Status, c.Status) << c.Name;
        EXPECT_EQ(r.Record.Levels[3], c.Hard) << c.Name;
    }
}

// The record as the game keeps it in the data folder.
class RecordFile : public GameFixture {
protected:
    // The record lives under the fixture's data root; Damaged is where the game moves a file it
    // could not read.
    std::filesystem::path Folder = DataRoot.Path() / "FerrowSoftware" / "Trisk";
    std::filesystem::path File = Folder / "record.ini";
    std::filesystem::path Damaged = Folder / "record.ini.damaged";

    void Write(const std::string &bytes)
    {
        // The folder is made first because the fixture's data root starts without it.
        std::filesystem::create_directories(Folder);
        WriteAll(File, bytes);
    }
    // X wins the top row against a person.
    void PlayAWinForX(int dialogResult)
    {
        Game.Options.PlayWithPC = false;
        Game.NewGame();
        Services.DialogResults = {dialogResult};
        for (const int32_t cell : {0, 3, 1, 4, 2})
            Game.PlayerMove(cell);
    }
};

TEST_F(RecordFile, AGameCountsWhenThePlayerLeavesItsDialog)
{
    // Both dialog answers count the game, so two wins are expected whichever way the player left.
    for (const int result : {TGameServices::PlayAgainResult, TGameServices::CloseResult}) {
        PlayAWinForX(result);
    }
    EXPECT_EQ(Game.Record.People, (TPeopleRecord{2, 0, 0}));
    EXPECT_EQ(ParseRecord(ReadAll(File)).Record, Game.Record) << "written at each count";
    // The dialog showed the record with its own game already counted.
    ASSERT_EQ(Services.Ends.size(), 2u);
    // The first dialog already shows one win: the result is counted before the dialog opens, not
    // after it closes.
    EXPECT_EQ(Services.Ends[0].Record.People, (TPeopleRecord{1, 0, 0}));
    EXPECT_EQ(Services.Ends[1].Record.People, (TPeopleRecord{2, 0, 0}));
    EXPECT_FALSE(Services.Ends[0].Result.AgainstComputer);

    // The next run reads it back.
    TRecordingServices services;
    // A second game on the same data root reads the file back; a good file gives no notification.
    TGame next(services, 1);
    next.LoadRecord();
    EXPECT_EQ(next.Record, Game.Record);
    EXPECT_TRUE(services.Notifications().empty());
}

TEST_F(RecordFile, TheComputersSideIsThatOfItsLastMark)
{
    // Asked to open, the computer plays X, whoever moves after it.
    Game.Options.PlayWithPC = false;
    Game.Options.Difficulty = 0;
    // Even with PlayWithPC off, placing a mark makes the game count as against the computer, with
    // the computer's side taken from that mark and its level from Difficulty.
    Game.ComputerMove(); // the computer's X, somewhere
    const TGameResult result = Game.ResultOf(TContent::O);
    EXPECT_TRUE(result.AgainstComputer);
    EXPECT_EQ(result.ComputerSide, X);
    EXPECT_EQ(result.Level, 0);

    Game.NewGame();
    Game.PlayerMove(0);
    EXPECT_FALSE(Game.ResultOf(X).AgainstComputer) << "the computer placed nothing";
}

TEST_F(RecordFile, TheDialogNamesWhereALostGameTurned)
{
    Services.DialogResults = {TGameServices::PlayAgainResult};
    // The player's X goes to 0, 1, 3; the hard computer's O answers at 4, blocks at 2, then wins
    // at 6.
    for (const int32_t cell : {0, 1, 3}) // O blocks at 2, then wins on 2-4-6
        Game.PlayerMove(cell);
    ASSERT_EQ(Services.Ends.size(), 1u);
    const TGameEnd &end = Services.Ends[0];
    EXPECT_EQ(end.Result, (TGameResult{O, true, O, 3}));
    // Move 3 turned the game: 6 would have kept a draw.
    EXPECT_EQ(end.Turn, (TTurningMove{TTurnKind::tkLost, X, 3, 6, TGameValue::gvDraw}));
    EXPECT_EQ(end.Record.Levels[3], (TLevelRecord{0, 1, 0}));
}

TEST_F(RecordFile, ADamagedFileIsKeptAsideAndThePlayerToldOnce)
{
    struct Case {
        const char *Name;
        std::string Bytes;
        const char *Banner;
        TLevelRecord Hard;
        bool Rewritten; // the readable part written back as record.ini
    };
    const Case cases[] = {
        {"nothing readable", "garbage\x01\x02",
         "The record could not be read and starts afresh. The old file was kept beside it.",
         {}, false},
        {"partly readable", "[Hard]\r\nWins=3\r\nLosses=lots\r\n",
         "Part of the record could not be read and starts afresh. The old file was kept beside it.",
         {3, 0, 0}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Removing the earlier case's copy makes each case prove that its own file was moved
        // aside.
        std::filesystem::remove(Damaged);
        Write(c.Bytes);
        Services.Calls.clear();
        Game.LoadRecord();
        EXPECT_EQ(Services.Notifications(), std::vector<std::string>{c.Banner});
        EXPECT_EQ(Game.Record.Levels[3], c.Hard);
        EXPECT_EQ(ReadAll(Damaged), c.Bytes) << "the old file, byte for byte";
        // An unreadable file leaves no record.ini; a partly read one is written back with only
        // what could be read.
        EXPECT_EQ(std::filesystem::exists(File), c.Rewritten);
        if (c.Rewritten) {
            EXPECT_EQ(ParseRecord(ReadAll(File)).Record, Game.Record);
        }
    }
}

TEST_F(RecordFile, AFolderInThePlaceOfTheFileIsMovedAsideToo)
{
    // A directory in place of record.ini cannot be read either; it is moved aside like a file, and
    // the next count writes a new record.ini.
    std::filesystem::create_directories(File);
    Game.LoadRecord();
    EXPECT_TRUE(std::filesystem::is_directory(Damaged));
    PlayAWinForX(TGameServices::PlayAgainResult);
    EXPECT_EQ(ParseRecord(ReadAll(File)).Record.People, (TPeopleRecord{1, 0, 0}));
}

TEST_F(RecordFile, ClearingWritesEveryCountAsZero)
{
    PlayAWinForX(TGameServices::PlayAgainResult);
    Game.Record.Levels[2] = {3, 4, 5};
    // Clearing writes an all-zero record to the file rather than deleting it, so the file equals
    // FormatRecord of an empty record.
    Game.ClearRecord();
    EXPECT_EQ(Game.Record, TGameRecord{});
    EXPECT_EQ(ReadAll(File), FormatRecord(TGameRecord{}));
    PlayAWinForX(TGameServices::PlayAgainResult);
    EXPECT_EQ(ParseRecord(ReadAll(File)).Record.People, (TPeopleRecord{1, 0, 0})) << "counting starts again";
}

TEST_F(RecordFile, AClearThatCannotBeWrittenLosesNothing)
{
    PlayAWinForX(TGameServices::PlayAgainResult);
    const TGameRecord record = Game.Record;
    const std::string bytes = ReadAll(File);
    // A file where the data folder should be: the folder cannot be made.
    const TTempFolder otherRoot;
    WriteAll(otherRoot.Path() / "FerrowSoftware", "not a folder");
    {
        // With the data root pointed at a folder where FerrowSoftware is a file, the record folder
        // cannot be created, so ClearRecord throws EFileError and the in-memory record must keep
        // its counts.
        const TScopedEnv elsewhere(DataRootVariable, otherRoot.Path().string());
        EXPECT_THROW(Game.ClearRecord(), EFileError);
    }
    EXPECT_EQ(Game.Record, record);
#ifndef _WIN32
    {
        // With the record folder read-only the write fails too, and both the record and the file
        // bytes stay as they were.
        const TReadOnlyFolder readOnly(DataRoot.Path(), Folder);
        EXPECT_THROW(Game.ClearRecord(), EFileError);
    }
    EXPECT_EQ(Game.Record, record);
    EXPECT_EQ(ReadAll(File), bytes);
#endif
}

#ifndef _WIN32
TEST_F(RecordFile, AFileThatCanBeNeitherReadNorMovedIsNeverOverwritten)
{
    Write("garbage");
    {
        const TReadOnlyFolder readOnly(DataRoot.Path(), Folder);
        // Load happens while the folder is read-only, so the file can be neither parsed nor moved
        // aside; the game then keeps results for this run only.
        Game.LoadRecord();
    }
    EXPECT_EQ(Services.Notifications(),
              std::vector<std::string>{"The record could not be read. Results will not be kept this time."});
    // The folder is writable again here, yet the file still holds "garbage": the choice made at
    // load holds for the rest of the run.
    PlayAWinForX(TGameServices::PlayAgainResult);
    EXPECT_EQ(ReadAll(File), "garbage");
    EXPECT_EQ(Game.Record.People.XWins, 1u) << "counted for this run";
}

TEST_F(RecordFile, ACountThatCannotBeWrittenIsTold)
{
    std::filesystem::create_directories(Folder);
    const TReadOnlyFolder readOnly(DataRoot.Path(), Folder);
    // A failed write at count time is told once and leaves no file behind.
    PlayAWinForX(TGameServices::PlayAgainResult);
    EXPECT_EQ(Services.Notifications(), std::vector<std::string>{"The record could not be saved."});
    EXPECT_FALSE(std::filesystem::exists(File));
}
#endif

} // namespace
