#pragma once
// Positions for the evaluator's and the review's tests: written as nine
// characters (see GameFixture.h), and every position play can reach.

#include "game/Board.h"
#include "tests/game/GameFixture.h"

#include <algorithm>
#include <map>
#include <string>

inline TContents ContentsFromText(const std::string &cells)
{
    TContents contents{};
    for (std::size_t i = 0; i < CellCount; ++i)
        contents[i] = ContentFromChar(cells[i]);
    return contents;
}

// A line is complete or the board is full.
inline bool Finished(const TContents &cells)
{
    return WinnerOf(cells) != TContent::Empty ||
           std::none_of(cells.begin(), cells.end(), [](TContent c) { return c == TContent::Empty; });
}

// Every position play reaches from the empty board, with its side to move.
inline void Reach(TContents &cells, TContent toMove, std::map<TContents, TContent> &seen)
{
    if (!seen.emplace(cells, toMove).second || Finished(cells))
        return;
    for (TContent &cell : cells) {
        if (cell != TContent::Empty)
            continue;
        cell = toMove;
        Reach(cells, Opponent(toMove), seen);
        cell = TContent::Empty;
    }
}

inline const std::map<TContents, TContent> &LegalPositions()
{
    static const std::map<TContents, TContent> positions = [] {
        std::map<TContents, TContent> seen;
        TContents empty{};
        Reach(empty, TContent::X, seen);
        return seen;
    }();
    return positions;
}
