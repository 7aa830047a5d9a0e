#pragma once
// A game with a fixed seed, no computer delay and a data folder of its own
// (the record of results is written there as games end), and a compact way
// to write positions: nine characters, row by row, 'X', 'O' or '.' for an
// empty cell; any other character is stored as its byte value minus '0' (so
// '7' is the out-of-range content 7 of a hand-edited save).

#include "game/Game.h"
#include "tests/game/RecordingServices.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

// Short names for the sides, as the tables of cases write them.
inline constexpr TContent X = TContent::X;
inline constexpr TContent O = TContent::O;
inline constexpr TContent Nobody = TContent::Empty;

inline TContent ContentFromChar(char c)
{
    switch (c) {
    case 'X':
        return TContent::X;
    case 'O':
        return TContent::O;
    case '.':
        return TContent::Empty;
    default:
        return static_cast<TContent>(static_cast<uint8_t>(c - '0'));
    }
}

inline std::string BoardText(const TGame &game)
{
    std::string text;
    for (const TCell &cell : game.Board) {
        switch (cell.Content) {
        case TContent::X:
            text += 'X';
            break;
        case TContent::O:
            text += 'O';
            break;
        case TContent::Empty:
            text += '.';
            break;
        default:
            text += static_cast<char>('0' + static_cast<uint8_t>(cell.Content));
        }
    }
    return text;
}

class GameFixture : public ::testing::Test {
protected:
    static constexpr uint32_t Seed = 20240611;

    TTempFolder DataRoot;
    TScopedEnv DataHome{DataRootVariable, DataRoot.Path().string()};
    TRecordingServices Services;
    TGame Game{Services, Seed};

    GameFixture()
    {
        Game.ComputerDelayMs = 0;
        Game.NewGame();
        Services.Calls.clear();
    }

    void SetBoard(const std::string &cells)
    {
        ASSERT_EQ(cells.size(), CellCount);
        for (std::size_t i = 0; i < CellCount; ++i)
            Game.Board[i].Content = ContentFromChar(cells[i]);
    }
};
