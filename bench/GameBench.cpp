// Cost of one computer-player decision at each level, averaged over a fixed
// set of positions that reach every rule (opening, first-mark answers, win,
// block, fork stop, build with guard, counter and double, random piece).

#include "game/Game.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace {

class TSilentServices : public TGameServices {
public:
    void ShowNotification(const TGameText &) override {}
    void PlaySoundEffect(const std::string &) override {}
    void RedrawAll() override {}
    void RenderBoard() override {}
    void InvalidateBoard() override {}
    void MakeError(const TGameText &, const TGameText &) override {}
    int ShowEndGameDialog(const TGameEnd &) override { return CloseResult; }
    void CloseMainWindow() override {}
    void BoardNews(const TBoardNews &) override {}
};

// O to move on each; '.' is empty.
constexpr std::array<std::string_view, 10> Positions{
    ".........", "X........", ".X.......", "....X....", "XX..O....",
    "XX.OO....", "X...O...X", "..XO...X.", "O...X...O", "XOX.O.OX.",
};

void SetBoard(TGame &game, std::string_view cells)
{
    for (std::size_t i = 0; i < CellCount; ++i)
        game.Board[i].Content = cells[i] == 'X' ? TContent::X : cells[i] == 'O' ? TContent::O : TContent::Empty;
}

void CalculateBestMove(benchmark::State &state)
{
    // One game per position, set up before timing, so the loop measures the
    // decision alone (pausing the timer per iteration would cost more than it).
    TSilentServices services;
    std::vector<std::unique_ptr<TGame>> games;
    for (const std::string_view position : Positions) {
        auto game = std::make_unique<TGame>(services, 12345);
        game->Options.ShowCalculations = state.range(1) != 0;
        SetBoard(*game, position);
        games.push_back(std::move(game));
    }
    const auto level = static_cast<uint8_t>(state.range(0));

    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(games[next]->CalculateBestMove(TContent::O, level));
        next = next + 1 == games.size() ? 0 : next + 1;
    }
}

} // namespace

BENCHMARK(CalculateBestMove)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->ArgNames({"level", "report"});
