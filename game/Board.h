#pragma once
// The board of noughts and crosses and the fixed cell groups the rules work
// with. Cells are indexed row by row from the top left:
//
//     0 | 1 | 2        corners 0, 2, 6, 8; centre 4;
//     3 | 4 | 5        margins (middles of the sides) 1, 3, 5, 7
//     6 | 7 | 8
//
// Standard library only.

#include "platform/SystemTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

struct TCell {
    TPoint Position;                       // centre on the board view; the layout owns it
    TContent Content = TContent::Empty;
};

using TBoard = std::vector<TCell>;

inline constexpr std::size_t CellCount = 9;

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
