#pragma once
// The board of noughts and crosses and the fixed cell groups the rules work
// with. Cells are indexed row by row from the top left:
//
//     0 | 1 | 2        corners 0, 2, 6, 8; centre 4;
//     3 | 4 | 5        margins (middles of the sides) 1, 3, 5, 7
//     6 | 7 | 8
//
// Standard library only.

#include <array>
#include <cstddef>
#include <cstdint>

// What a cell holds, and also a side (the side to move, the winner; Empty
// means "nobody"). Stored in one byte. A position loaded from a hand-edited
// saved game may put any byte here, so other values are legal: they count as
// occupied but are neither X nor O.
enum class TContent : uint8_t {
    Empty = 0,
    X = 1,
    O = 2,
};

// A byte read back as a side: 1 is X, 2 is O, anything else is Empty.
constexpr TContent SideOf(TContent content)
{
    return (content == TContent::X || content == TContent::O) ? content : TContent::Empty;
}

// The other side: O for X, X for anything else.
constexpr TContent Opponent(TContent side)
{
    return side == TContent::X ? TContent::O : TContent::X;
}

// One cell of the board. Where it is drawn is the board view's business:
// the game knows cells only by their index.
struct TCell {
    TContent Content = TContent::Empty;
};

inline constexpr std::size_t CellCount = 9;

using TBoard = std::array<TCell, CellCount>;

// What the nine cells hold, row by row.
using TContents = std::array<TContent, CellCount>;

inline TContents ContentsOf(const TBoard &board)
{
    TContents contents{};
    for (std::size_t i = 0; i < CellCount; ++i)
        contents[i] = board[i].Content;
    return contents;
}

// Whether a value names a cell of the board.
constexpr bool IsCell(int32_t cell)
{
    return cell >= 0 && cell < static_cast<int32_t>(CellCount);
}

// The order of these tables is significant: the win scan reports the first
// complete line in WinLines order, and the computer player lists candidate
// cells in table order.
inline constexpr std::array<std::array<int32_t, 3>, 8> WinLines{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, // rows, top to bottom
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, // columns, left to right
    {0, 4, 8}, {2, 4, 6},            // diagonals from the top-left, then the top-right corner
}};
inline constexpr std::array<int32_t, 4> CornerCells{0, 2, 6, 8};
inline constexpr std::array<int32_t, 4> MarginCells{1, 3, 5, 7};
inline constexpr std::array<std::array<int32_t, 2>, 2> OppositeCorners{{{0, 8}, {2, 6}}};

// The index in WinLines of the first complete line of X or of O, or -1. A
// line of some other byte (from a hand-edited saved game) wins for nobody.
inline int32_t WinningLineOf(const TContents &cells)
{
    for (std::size_t i = 0; i < WinLines.size(); ++i) {
        const auto &line = WinLines[i];
        const TContent first = cells[static_cast<std::size_t>(line[0])];
        if ((first == TContent::X || first == TContent::O) && cells[static_cast<std::size_t>(line[1])] == first &&
            cells[static_cast<std::size_t>(line[2])] == first)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// The side owning that line, or Empty.
inline TContent WinnerOf(const TContents &cells)
{
    const int32_t line = WinningLineOf(cells);
    return line == -1 ? TContent::Empty : cells[static_cast<std::size_t>(WinLines[static_cast<std::size_t>(line)][0])];
}

// One mark placed in a game: whose, where, and whether the computer chose it
// (at which level).
struct TMove {
    TContent Side = TContent::Empty;
    int32_t Cell = -1;
    bool ByComputer = false;
    uint8_t Level = 0;

    friend bool operator==(const TMove &, const TMove &) = default;
};
