// The computer player: a fixed sequence of hand-written rules, not a search.
// Each rule either picks a cell (often at random among equal candidates) or
// passes to the next; the level switches rules on and off, and at level 0 the
// win and block rules fire only by chance. Every choice carries a reason.

#include "game/Game.h"
#include "game/GameText.h"

#include <algorithm>
#include <string>

using Ferrow::IntListAdd;
using Ferrow::IntListDelete;
using Ferrow::IntListIndexOf;
using Ferrow::TIntList;

namespace {

template <typename Table>
bool Contains(const Table &table, int32_t value)
{
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

// Position of the first element whose value occurs again elsewhere in the
// list, or -1.
int32_t FirstRepeatedPosition(const TIntList &list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::count(list.begin(), list.end(), list[i]) > 1)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// The answer to a first mark on a margin: levels 1 and 2 take another
// margin, the hard level takes the centre.
TIntList MarginAnswers(int32_t margin, uint8_t level)
{
    if (level > 2)
        return {4};
    switch (margin) {
    case 1:
        return {7, 3, 5};
    case 3:
        return {5, 1, 7};
    case 5:
        return {3, 1, 7};
    default: // 7
        return {1, 3, 5};
    }
}

void RemoveFirst(TIntList &list, int32_t value)
{
    IntListDelete(list, IntListIndexOf(list, value));
}

// The build rule's reason with the remarks it gathered, each combination a
// sentence of its own: the corner guard, the counter choice, the double.
TGameText BuildReason(std::size_t builds, bool cornerGuard, bool counter, bool doubled)
{
    const int count = static_cast<int>(builds);
    const int remarks = (cornerGuard ? 1 : 0) | (counter ? 2 : 0) | (doubled ? 4 : 0);
    switch (remarks) {
    case 1:
        return TrCountText("TGame", "Found %n build-able win moves, Removed corner vulnerability").Counting(count);
    case 2:
        return TrCountText("TGame", "Found %n build-able win moves, Bonus counter-adversary").Counting(count);
    case 3:
        return TrCountText("TGame", "Found %n build-able win moves, Removed corner vulnerability, Bonus "
                                    "counter-adversary")
            .Counting(count);
    case 4:
        return TrCountText("TGame", "Found %n build-able win moves, found duplicate win case. Win guaranteed!")
            .Counting(count);
    case 5:
        return TrCountText("TGame", "Found %n build-able win moves, Removed corner vulnerability, found duplicate "
                                    "win case. Win guaranteed!")
            .Counting(count);
    case 6:
        return TrCountText("TGame", "Found %n build-able win moves, Bonus counter-adversary, found duplicate win "
                                    "case. Win guaranteed!")
            .Counting(count);
    case 7:
        return TrCountText("TGame", "Found %n build-able win moves, Removed corner vulnerability, Bonus "
                                    "counter-adversary, found duplicate win case. Win guaranteed!")
            .Counting(count);
    default:
        return TrCountText("TGame", "Found %n build-able win moves").Counting(count);
    }
}

// A side's mark as the reasons name it.
TGameText SideText(TContent side)
{
    return PlainText(side == TContent::X ? "X" : "O");
}

// The explanation around the reason. The program's own words are the same
// for every choice; a catalogue words a hint as a hint, and a cell chosen at
// random as no better than the others.
TGameText Explanation(TChoicePurpose purpose, bool random)
{
    if (purpose == TChoicePurpose::cpHint)
        return random ? TrTextAs("TGame", "Calculated best move at %1. The reason: \"%2\"", "a hint chosen at random")
                      : TrTextAs("TGame", "Calculated best move at %1. The reason: \"%2\"", "a hint");
    return random ? TrTextAs("TGame", "Calculated best move at %1. The reason: \"%2\"", "a move chosen at random")
                  : TrText("TGame", "Calculated best move at %1. The reason: \"%2\"");
}

} // namespace

int32_t TGame::RandomElement(const TIntList &list)
{
    return list[static_cast<std::size_t>(FRandom.Next(static_cast<int32_t>(list.size())))];
}

TIntList TGame::CellsOf(TContent content) const
{
    TIntList cells;
    for (std::size_t i = 0; i < Board.size(); ++i) {
        if (Board[i].Content == content)
            IntListAdd(cells, static_cast<int32_t>(i));
    }
    return cells;
}

// For each line holding exactly `marks` of the side's marks and nothing else
// but empty cells, those empty cells in the line's order, lines in WinLines
// order: two marks give the cell that wins, one mark the two that build.
TIntList TGame::EmptyCellsOfLinesHolding(TContent side, int marks) const
{
    TIntList cells;
    for (const auto &line : WinLines) {
        const auto count = [&](TContent content) {
            return std::count_if(line.begin(), line.end(), [&](int32_t cell) { return ContentAt(cell) == content; });
        };
        if (count(side) != marks || count(TContent::Empty) != 3 - marks)
            continue;
        for (const int32_t cell : line) {
            if (ContentAt(cell) == TContent::Empty)
                IntListAdd(cells, cell);
        }
    }
    return cells;
}

TIntList TGame::WinChances(TContent side) const
{
    return EmptyCellsOfLinesHolding(side, 2);
}

TIntList TGame::BuildableMoves(TContent side) const
{
    return EmptyCellsOfLinesHolding(side, 1);
}

int32_t TGame::CalculateBestMove(TContent side, uint8_t level, TChoicePurpose purpose)
{
    const TContent opp = Opponent(side);
    TGameText reason;
    // The remarks of the build rule; the corner guard's stays also when the
    // choice falls to the random piece.
    bool cornerGuard = false;
    int32_t result = -1;
    TIntList opponentBuilds; // rule 5 fills it, rule 6 reuses it

    // 1. Win.
    if (level > 0 || FRandom.Next(2) == 1) {
        const TIntList wins = WinChances(side);
        if (!wins.empty()) {
            result = RandomElement(wins);
            reason = TrCountText("TGame", "Found %n win chances").Counting(static_cast<int>(wins.size()));
        }
    }

    // 2. Block.
    if (result == -1 && (level > 0 || FRandom.Next(3) == 1)) {
        const TIntList threats = WinChances(opp);
        if (!threats.empty()) {
            result = RandomElement(threats);
            reason = TrCountText("TGame", "Found %n win possibilities for the opponent.")
                         .Counting(static_cast<int>(threats.size()));
        }
    }

    // 3. Opening.
    if (result == -1 && level > 0 && BoardEmpty()) {
        result = CornerCells[static_cast<std::size_t>(FRandom.Next(4))];
        reason = TrText("TGame", "Start in a corner");
    }

    // 4. Answer to the opponent's first mark.
    if (result == -1 && level > 0 && CellsOf(side).empty()) {
        const TIntList theirs = CellsOf(opp);
        if (theirs.size() == 1) {
            const int32_t first = theirs[0];
            if (Contains(CornerCells, first)) {
                result = 4;
                reason = TrText("TGame", "Stop corner strategy");
            } else if (first == 4) {
                result = CornerCells[static_cast<std::size_t>(FRandom.Next(static_cast<int32_t>(CornerCells.size())))];
                reason = TrText("TGame", "Stop center strategy");
            } else if (Contains(MarginCells, first)) {
                result = RandomElement(MarginAnswers(first, level));
                reason = TrText("TGame", "Stop margin strategy");
            }
        }
    }

    // 5. Stop the opponent's fork: a cell where the opponent would open two
    // lines at once. A corner fork is left to the build rule's corner guard.
    if (result == -1 && level > 2) {
        opponentBuilds = BuildableMoves(opp);
        const int32_t at = FirstRepeatedPosition(opponentBuilds);
        if (at != -1) {
            const int32_t fork = opponentBuilds[static_cast<std::size_t>(at)];
            if (!Contains(CornerCells, fork)) {
                result = fork;
                reason = TrText("TGame", "Found a double build win move for the adversary, stopping his plans...");
            }
        }
    }

    // 6. Build.
    if (result == -1 && level > 1) {
        TIntList builds = BuildableMoves(side);

        // Corner guard: when the opponent holds two opposite corners, taking
        // one of the other corners lets them fork, so those are dropped.
        const auto pairOwner = [this](const std::array<int32_t, 2> &pair) {
            return ContentAt(pair[0]) == ContentAt(pair[1]) ? ContentAt(pair[0]) : TContent::Empty;
        };
        const TContent d1 = pairOwner(OppositeCorners[0]);
        const TContent d2 = pairOwner(OppositeCorners[1]);
        if (d1 == TContent::Empty && d2 == opp) {
            RemoveFirst(builds, 0);
            RemoveFirst(builds, 8);
            cornerGuard = true;
        } else if (d2 == TContent::Empty && d1 == opp) {
            RemoveFirst(builds, 2);
            RemoveFirst(builds, 6);
            cornerGuard = true;
        }

        if (!builds.empty()) {
            result = RandomElement(builds);

            // Counter: a build that also spoils one of the opponent's.
            bool counter = false;
            for (const int32_t cell : opponentBuilds) {
                if (Contains(builds, cell)) {
                    result = cell;
                    counter = true;
                    break;
                }
            }

            // Double: a cell that builds two lines at once wins outright.
            const int32_t at = FirstRepeatedPosition(builds);
            if (at != -1)
                result = builds[static_cast<std::size_t>(at)];

            reason = BuildReason(builds.size(), cornerGuard, counter, at != -1);
        }
    }

    // 7. Random piece.
    const bool random = result == -1;
    if (random && !BoardFull()) {
        int32_t cell = -1;
        do {
            cell = FRandom.Next(static_cast<int32_t>(CellCount));
        } while (ContentAt(cell) != TContent::Empty);
        result = cell;
        reason = cornerGuard ? TrText("TGame", "Random piece, Removed corner vulnerability")
                             : TrText("TGame", "Random piece");
    }

    if (result != -1 && Options.ShowCalculations) {
        // The program's own words count the cells from 1; a catalogue
        // names the cell's place, and the reason may name the sides.
        reason = std::move(reason).With(SideText(side)).With(SideText(opp));
        FServices.ShowNotification(Explanation(purpose, random)
                                       .With(PlainText(std::to_string(result + 1)))
                                       .With(std::move(reason))
                                       .With(CellPlaceInSentence(result)));
    }
    return result;
}
