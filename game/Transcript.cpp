/*
 * Writes a game as text and reads back only its moves. FormatTranscript applies the moves to Start
 * and emits four parts: the heading, a moves line from MovesLine, a 3x3 grid, and ResultLine. For
 * a non-empty start, MovesLine asks PlayReaching, which uses the backtracking Reach, for a legal
 * order of marks that rebuilds Start from the empty board. It then checks the combined play with
 * IsPlayFromEmptyBoard, the same test ParseTranscript applies to what it tokenises with ParseMove.
 * When that check fails, MovesLine writes a loaded-position note, which the parser rejects.
 */
#include "game/Transcript.h"

#include "platform/TextFile.h"

#include <algorithm>

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LoadedPositionNote = "From a loaded position";
// The moves line of a game not begun: a line of its own, where a blank line
// would be passed over as a clipboard's doing.
constexpr std::string_view NoMoves = "-";

bool IsBlank(char c)
{
    // Only space and tab count as blanks; line ends have already been split off.
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char Upper(char c)
{
    // ASCII letters only; any other byte passes unchanged.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // The four-iterator form makes strings of different lengths compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Upper(x) == Upper(y); });
}

char MarkLetter(TContent content)
{
    switch (content) {
    case TContent::X:
        return 'X';
    case TContent::O:
        return 'O';
    case TContent::Empty:
        return '.';
    default:
        // Any byte outside the three known contents shows as '?' in the grid.
        return '?';
    }
}

// A side's letter; '?' for one that is neither X nor O.
char SideLetter(TContent side)
{
    return SideOf(side) == TContent::Empty ? '?' : MarkLetter(side);
}

std::string MoveTokens(const std::vector<TMove> &moves)
{
    // An empty list still yields a line of its own.
    if (moves.empty())
        return std::string(NoMoves);
    std::string text;
    for (const TMove &move : moves) {
        if (!text.empty())
            text += ' ';
        text += SideLetter(move.Side);
        // Cells count from 1 in text: cell 4 is written "X5".
        text += std::to_string(move.Cell + 1);
    }
    return text;
}

// Places the marks of Target on Board, Side first and the sides
// alternating, trying cells in board order, so that no line is complete
// before the last mark.
bool Reach(TContents &board, const TContents &target, TContent side, std::size_t left, std::vector<TMove> &moves)
{
    // Success once every mark is placed, even when the last one completes a line.
    if (left == 0)
        return true;
    // A line completed before the last mark prunes this branch.
    if (WinnerOf(board) != TContent::Empty)
        return false;
    for (std::size_t cell = 0; cell < CellCount; ++cell) {
        // Only cells where the target holds this side's mark, and which are still free, are tried.
        if (target[cell] != side || board[cell] != TContent::Empty)
            continue;
        board[cell] = side;
        moves.push_back(TMove{side, static_cast<int32_t>(cell), false, 0});
        if (Reach(board, target, Opponent(side), left - 1, moves))
            return true;
        // Undoing the placement and the recorded move lets the next cell be tried from the same
        // state; for X at cells 0 and 1 and O at 3, the first order found is X1 O4 X2.
        board[cell] = TContent::Empty;
        moves.pop_back();
    }
    return false;
}

// Play from the empty board that ends on Start with StartTurn to move.
std::optional<std::vector<TMove>> PlayReaching(const TContents &start, TContent startTurn)
{
    const auto count = [&](TContent content) {
        return static_cast<std::size_t>(std::count(start.begin(), start.end(), content));
    };
    const std::size_t xs = count(TContent::X);
    const std::size_t os = count(TContent::O);
    // Any byte that is neither mark nor empty makes the three counts fall short of nine.
    if (xs + os + count(TContent::Empty) != CellCount)
        return std::nullopt; // a byte that is neither mark
    // X moves when the counts are equal; O moves when X has exactly one more.
    const bool turnFits = (startTurn == TContent::X && xs == os) || (startTurn == TContent::O && xs == os + 1);
    if (!turnFits)
        return std::nullopt;
    TContents board{};
    std::vector<TMove> moves;
    if (!Reach(board, start, TContent::X, xs + os, moves))
        return std::nullopt;
    return moves;
}

std::string MovesLine(const TContents &start, const std::vector<TMove> &moves, TContent toMove)
{
    if (start == TContents{})
        return MoveTokens(moves);
    // The side to move at Start is the first move's side, or ToMove when no move was made.
    const TContent startTurn = moves.empty() ? toMove : moves.front().Side;
    if (std::optional<std::vector<TMove>> played = PlayReaching(start, startTurn)) {
        played->insert(played->end(), moves.begin(), moves.end());
        // After n moves from the empty board, X moves when n is even.
        const TContent nextTurn = played->size() % 2 == 0 ? TContent::X : TContent::O;
        // Both checks must hold, or the text falls through to the note.
        if (IsPlayFromEmptyBoard(*played) && toMove == nextTurn)
            return MoveTokens(*played);
    }
    return moves.empty() ? std::string(LoadedPositionNote) : std::string(LoadedPositionNote) + ": " + MoveTokens(moves);
}

std::string ResultLine(const TContents &board, TContent toMove)
{
    const TContent winner = WinnerOf(board);
    if (winner != TContent::Empty)
        return std::string(1, MarkLetter(winner)) + " won";
    // A full board with no winner is a draw.
    if (std::none_of(board.begin(), board.end(), [](TContent c) { return c == TContent::Empty; }))
        return "Draw";
    return std::string(1, SideLetter(toMove)) + " to move";
}

// "X5", "o1": a side and a cell number.
std::optional<TMove> ParseMove(std::string_view token)
{
    // Exactly a letter and one digit from 1 to 9; "X10" and "X0" fail here.
    if (token.size() != 2 || token[1] < '1' || token[1] > '9')
        return std::nullopt;
    const char letter = Upper(token[0]);
    if (letter != 'X' && letter != 'O')
        return std::nullopt;
    // The digit becomes a zero-based cell: "X5" gives cell 4.
    return TMove{letter == 'X' ? TContent::X : TContent::O, token[1] - '1', false, 0};
}

} // namespace

std::string FormatTranscript(const TContents &Start, const std::vector<TMove> &Moves, TContent ToMove)
{
    TContents board = Start;
    for (const TMove &move : Moves) {
        // Off-board moves are left out of the grid, and a side is drawn as the mark SideOf gives
        // it.
        if (IsCell(move.Cell))
            board[static_cast<std::size_t>(move.Cell)] = SideOf(move.Side);
    }
    std::string text = std::string(TranscriptHeading) + '\n' + MovesLine(Start, Moves, ToMove) + '\n';
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Cells are stored row by row, so row 1, column 2 is cell 5.
            text += MarkLetter(board[row * 3 + column]);
            text += column < 2 ? ' ' : '\n';
        }
    }
    return text + ResultLine(board, ToMove) + '\n';
}

std::optional<std::vector<TMove>> ParseTranscript(std::string_view Text)
{
    // The size limit is checked before any other work on the text.
    if (Text.size() > MaxTranscriptBytes)
        return std::nullopt;
    if (Text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
        Text.remove_prefix(Utf8ByteOrderMark.size());
    const std::vector<std::string> lines = SplitTextLines(Text);
    const auto nonBlank = [](const std::string &line) { return !Trimmed(line).empty(); };
    // The first non-blank line must be the heading, compared without case.
    const auto heading = std::find_if(lines.begin(), lines.end(), nonBlank);
    if (heading == lines.end() || !EqualIgnoringCase(Trimmed(*heading), TranscriptHeading))
        return std::nullopt;
    // The moves line is the next non-blank line; every later line is ignored.
    const auto movesLine = std::find_if(heading + 1, lines.end(), nonBlank);
    if (movesLine == lines.end())
        return std::nullopt;

    std::vector<TMove> moves;
    std::string_view rest = Trimmed(*movesLine);
    // A lone "-" is a game not begun: an empty move list.
    if (rest == NoMoves)
        return moves;
    while (!rest.empty()) {
        std::size_t end = 0;
        // A token runs up to the next blank.
        while (end < rest.size() && !IsBlank(rest[end]))
            ++end;
        const std::optional<TMove> move = ParseMove(rest.substr(0, end));
        // Past nine moves there is no game, however long the line goes on.
        if (!move || moves.size() == CellCount)
            return std::nullopt;
        moves.push_back(*move);
        rest = Trimmed(rest.substr(end));
    }
    if (!IsPlayFromEmptyBoard(moves))
        return std::nullopt;
    return moves;
}

bool IsPlayFromEmptyBoard(const std::vector<TMove> &Moves)
{
    // More than nine moves cannot fit on the board.
    if (Moves.size() > CellCount)
        return false;
    TContents board{};
    TContent side = TContent::X;
    for (const TMove &move : Moves) {
        // The winner check runs before each placement, so a move after a completed line fails
        // while a game ending on a win passes.
        if (move.Side != side || !IsCell(move.Cell) || board[static_cast<std::size_t>(move.Cell)] != TContent::Empty ||
            WinnerOf(board) != TContent::Empty)
            return false;
        board[static_cast<std::size_t>(move.Cell)] = side;
        side = Opponent(side);
    }
    return true;
}
