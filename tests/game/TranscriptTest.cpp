// A game as text: what Ctrl+C writes, what Ctrl+V accepts and refuses, and
// the paste played onto the game.

#include "game/SaveGame.h"
#include "game/Transcript.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Positions.h"

#include <filesystem>
#include <sstream>

namespace {

// Moves written as the text writes them: "X5 O1".
std::vector<TMove> MovesFrom(const std::string &line)
{
    // Each token gives its side from the first character ('X' or anything else, which is taken as
    // O) and its cell from the second: "X5" is X on cell 4. Any characters after the second are
    // ignored.
    std::vector<TMove> moves;
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token)
        moves.push_back(TMove{token[0] == 'X' ? X : O, token[1] - '1', false, 0});
    return moves;
}

TContent NextSide(const std::vector<TMove> &moves)
{
    // X always opens, so an even count means X to move: three moves give O.
    return moves.size() % 2 == 0 ? X : O;
}

// The board is taken by value, and the caller's board stays as it was. A later move on the same
// cell overwrites an earlier one.
TContents Played(TContents board, const std::vector<TMove> &moves)
{
    for (const TMove &move : moves)
        board[static_cast<std::size_t>(move.Cell)] = move.Side;
    return board;
}

// Cells 1 to 9 read row by row. The result line comes from the board: a line gives "X won", a full
// board without one gives "Draw", and no moves are written as "-".
TEST(Transcript, AGameReadsAsMovesBoardAndResult)
{
    struct Case {
        const char *Moves;
        const char *Text;
    };
    const Case cases[] = {
        {"X5 O1 X9 O3 X2 O8 X7", "Trisk game\nX5 O1 X9 O3 X2 O8 X7\nO X O\n. X .\nX O X\nO to move\n"},
        {"X1 O4 X2 O5 X3", "Trisk game\nX1 O4 X2 O5 X3\nX X X\nO O .\n. . .\nX won\n"},
        {"X5 O1 X2 O8 X7 O3 X4 O6 X9", "Trisk game\nX5 O1 X2 O8 X7 O3 X4 O6 X9\nO X O\nX X O\nX O X\nDraw\n"},
        {"", "Trisk game\n-\n. . .\n. . .\n. . .\nX to move\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Moves);
        const std::vector<TMove> moves = MovesFrom(c.Moves);
        const std::string text = FormatTranscript(TContents{}, moves, NextSide(moves));
        EXPECT_EQ(text, c.Text);
        // ParseTranscript returns only the moves, so the round trip compares move lists, not text.
        EXPECT_EQ(ParseTranscript(text), moves) << "pastes back as it was copied";
    }
}

// Line breaks CR LF, CR or LF, blank lines before the heading, trailing blanks, a UTF-8 mark, any
// letter case and runs of blanks between moves are all accepted.
TEST(Transcript, WhatAClipboardDoesToTheTextIsForgiven)
{
    const std::vector<TMove> game = MovesFrom("X5 O1 X9");
    const std::string accepted[] = {
        "Trisk game\r\nX5 O1 X9\r\n. . .\r\n",
        "Trisk game\rX5 O1 X9\r",
        "Trisk game  \nX5 O1 X9 \t\n",
        "\n\n  \r\nTrisk game\r\r\nX5 O1 X9",
        "\xEF\xBB\xBFTrisk game\nX5 O1 X9\n",
        "trisk GAME\nx5 o1 x9\n",
        "Trisk game\n\tX5   O1\tX9\n",
        // The board and the result are for people: only the moves count.
        "Trisk game\nX5 O1 X9\nX X X\nX X X\nX X X\nO won\n",
    };
    for (const std::string &text : accepted)
        EXPECT_EQ(ParseTranscript(text), game) << text;
}

TEST(Transcript, AnythingButLegalPlayFromTheEmptyBoardIsNoGame)
{
    // Padding with spaces up to MaxTranscriptBytes is still accepted. The same text plus one more
    // space is in the refused list, so the limit includes the last byte.
    std::string longest = "Trisk game\nX5 O1 X9\n";
    longest.resize(MaxTranscriptBytes, ' ');
    EXPECT_TRUE(ParseTranscript(longest).has_value()) << "as long as a text may be";

    // Refused both for form (heading not first, no moves line, stray tokens, wrong separators,
    // digits outside 1 to 9) and for play (wrong side, a cell taken twice, moves after a win, a
    // tenth move).
    const std::string refused[] = {
        "",
        "\n \n",
        "Hello, world",
        "Trisk game",                       // no moves line
        "X5 O1 X9",                         // no heading
        "Game of Trisk\nX5 O1 X9",
        "Some words\nTrisk game\nX5 O1 X9", // the heading is not first
        "Trisk game\n\n. . .\n. X .",       // no moves line
        "Trisk game\nO5",                   // O first
        "Trisk game\nX5 X1",                // X twice
        "Trisk game\nX5 O5",                // a cell taken again
        "Trisk game\nX1 O4 X2 O5 X3 O6",    // a move after X's top row
        "Trisk game\nX1 O2 X3 O4 X5 O6 X7 O8 X9 O1", // ten moves
        "Trisk game\nX0",
        "Trisk game\nX10",
        "Trisk game\nY5",
        "Trisk game\nX 5",
        "Trisk game\nX5,O1",
        "Trisk game\nX5 O1 X9 and more",
        "Trisk game\n- X5",
        "Trisk game\n0 5",
        "Trisk game\nX\xEF\xBC\x95",        // a full-width digit
        std::string("Trisk game\nX5\0O1", 16), // a NUL between moves
        longest + " ",
    };
    for (const std::string &text : refused)
        EXPECT_EQ(ParseTranscript(text), std::nullopt) << text;
}

// Move numbers in the expected lines count cells from 1. For "XX.OO....", X is on cells 1 and 2
// and O on 4 and 5, so the game is written as X1 O4 X2 O5.
TEST(Transcript, ALoadedPositionIsWrittenAsPlayThatReachesIt)
{
    struct Case {
        const char *Name;
        const char *Start;
        const char *Moves; // since the load
        TContent ToMove;
        const char *MovesLine;
    };
    const Case cases[] = {
        {"reachable, X to move", "XX.OO....", "", X, "X1 O4 X2 O5"},
        {"reachable, then moves", "XX.OO....", "X9 O3", X, "X1 O4 X2 O5 X9 O3"},
        // X's two lines must both be made by its last mark, the corner.
        {"two lines made by one mark", "XXXXOOXOO", "", O, nullptr},
        {"too many marks of X", "XXX......", "", O, "From a loaded position"},
        {"the wrong side to move", "X........", "X5", O, "From a loaded position: X5"},
        {"a line made before the last mark", "XXX.OO.O.", "", X, "From a loaded position"},
        {"a hand-edited byte", "7........", "X5", O, "From a loaded position: X5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const TContents start = ContentsFromText(c.Start);
        const std::vector<TMove> moves = MovesFrom(c.Moves);
        const std::string text = FormatTranscript(start, moves, c.ToMove);
        std::istringstream lines(text);
        std::string heading;
        std::string movesLine;
        // The heading is read only to move past it to the moves line.
        std::getline(lines, heading);
        std::getline(lines, movesLine);
        if (c.MovesLine) {
            EXPECT_EQ(movesLine, c.MovesLine);
        }
        const std::optional<std::vector<TMove>> pasted = ParseTranscript(text);
        // rfind at position 0 is a prefix test. A moves line that starts with "From" admits it
        // holds no play from the empty board, and pasting it must give no game.
        if (movesLine.rfind("From", 0) == 0) {
            EXPECT_EQ(pasted, std::nullopt) << "no paste makes up a game";
        } else {
            ASSERT_TRUE(pasted.has_value());
            // The pasted moves start from the empty board, and the copied ones from the loaded
            // start; both must reach the same cells.
            EXPECT_EQ(Played({}, *pasted), Played(start, moves)) << "the same board";
            EXPECT_EQ(NextSide(*pasted), c.ToMove) << "the same side to move";
        }
    }
}

TEST(Transcript, EveryPositionOfPlayCopiesAsPlayThatPastesBackToIt)
{
    // An empty move list makes FormatTranscript build play from the board alone. ASSERT stops at
    // the first position that fails, instead of reporting every one.
    for (const auto &[cells, toMove] : LegalPositions()) {
        const std::string text = FormatTranscript(cells, {}, toMove);
        const std::optional<std::vector<TMove>> pasted = ParseTranscript(text);
        ASSERT_TRUE(pasted.has_value()) << text;
        ASSERT_EQ(Played({}, *pasted), cells) << text;
        ASSERT_EQ(NextSide(*pasted), toMove) << text;
    }
}

class Paste : public GameFixture {
protected:
    std::filesystem::path GameFile = DataRoot.Path() / "FerrowSoftware" / "Trisk" / "game.dat";
    std::filesystem::path RecordFile = DataRoot.Path() / "FerrowSoftware" / "Trisk" / "record.ini";
};

// The paste replaces a game already in progress, and a save made just before must survive it.
TEST_F(Paste, PlaysTheGameAsALoadWould)
{
    Game.PlayerMove(4); // and the computer's answer
    Game.SaveGame();
    const std::string saved = ReadAll(GameFile);
    Services.Calls.clear();

    // A lower-case "x2" is accepted, and the transcript below writes it back upper case.
    EXPECT_EQ(Game.PasteGame("Trisk game\nX1 O5 x2\n"), TPasteResult::prPlaying);
    EXPECT_EQ(BoardText(Game), "XX..O....");
    EXPECT_EQ(Game.CurrentTurn, O);
    EXPECT_TRUE(Game.GameActive);
    EXPECT_EQ(Game.Moves(), MovesFrom("X1 O5 X2"));
    EXPECT_EQ(Services.Calls, std::vector<std::string>{"RedrawAll"});
    ASSERT_FALSE(Services.News.empty());
    EXPECT_EQ(Services.News.back().Kind, TBoardNewsKind::bnLoaded);
    EXPECT_EQ(ReadAll(GameFile), saved) << "the saved game is the player's";
    EXPECT_EQ(Game.Transcript(), "Trisk game\nX1 O5 X2\nX X .\n. O .\n. . .\nO to move\n");

    // Taken back one move at a time, even against the computer: nobody
    // here chose a move for the computer.
    Game.TakeBack();
    EXPECT_EQ(BoardText(Game), "X...O....");
    EXPECT_EQ(Game.CurrentTurn, X);
    Game.TakeBack();
    Game.TakeBack();
    EXPECT_EQ(BoardText(Game), ".........");
    // A fourth take-back on the empty board changes nothing and only shows a notification.
    Game.TakeBack();
    EXPECT_EQ(Services.Notifications().back(), "Nothing to take back.");
    Game.PutBack();
    EXPECT_EQ(BoardText(Game), "X........");
}

// Each refused text must leave the board, the moves, the calls and the news as they were.
TEST_F(Paste, TextThatHoldsNoGameChangesNothing)
{
    Game.PlayerMove(0);
    const std::string before = BoardText(Game);
    const std::vector<TMove> moves = Game.Moves();
    Services.Calls.clear();
    Services.News.clear();
    for (const char *text : {"", "garbage", "Trisk game\nX5 X1", "Trisk game\nX1 O2 X3 O4 X5 O6 X7 O8 X9 O1"}) {
        EXPECT_EQ(Game.PasteGame(text), TPasteResult::prNoGame) << text;
    }
    EXPECT_EQ(BoardText(Game), before);
    EXPECT_EQ(Game.Moves(), moves);
    EXPECT_TRUE(Services.Calls.empty());
    EXPECT_TRUE(Services.News.empty());
    // The test never saves, so no refused paste may create the game file.
    EXPECT_FALSE(std::filesystem::exists(GameFile));
}

TEST_F(Paste, AFinishedGameWaitsForItsReviewAndIsNeverCounted)
{
    // X1 O4 X2 O5 X3 completes X's top row, so the paste arrives finished instead of playing.
    EXPECT_EQ(Game.PasteGame("Trisk game\nX1 O4 X2 O5 X3\n"), TPasteResult::prFinished);
    EXPECT_FALSE(Game.GameActive);
    EXPECT_TRUE(Game.GameFinished);
    EXPECT_TRUE(Services.Ends.empty()) << "no end-of-game dialog";
    EXPECT_TRUE(Services.Sounds().empty());
    Game.PlayerMove(5);
    EXPECT_EQ(BoardText(Game), "XXXOO....") << "no move on a finished game";
    EXPECT_EQ(Game.Review().Moves.size(), 5u);

    // Taken back and put back, it ends as a game does, but the record is
    // left alone.
    Services.DialogResults = {TGameServices::PlayAgainResult};
    Game.TakeBack();
    EXPECT_TRUE(Game.GameActive);
    Game.PutBack();
    ASSERT_EQ(Services.Ends.size(), 1u);
    EXPECT_EQ(Services.Ends[0].Record, TGameRecord{}) << "shown as it stays";
    EXPECT_EQ(Services.Ends[0].Review.Moves.size(), 5u);
    EXPECT_EQ(Game.Record, TGameRecord{});
    EXPECT_FALSE(std::filesystem::exists(RecordFile));

    // A game after it counts again.
    Game.Options.PlayWithPC = false;
    // A fresh answer for the end of the two-player game, whose moves 0, 3, 1, 4, 2 give X the top
    // row and must count one X win.
    Services.DialogResults = {TGameServices::PlayAgainResult};
    for (const int32_t cell : {0, 3, 1, 4, 2})
        Game.PlayerMove(cell);
    EXPECT_EQ(Game.Record.People.XWins, 1u);
}

} // namespace
