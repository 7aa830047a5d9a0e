#pragma once
// The words the window uses for what the game core knows by number: cells
// as a screen reader names them ("Top left"), sides, levels, the record of
// results and the review of a lost game. Whole sentences with their
// arguments filled in, so each reads well in every language.

#include "game/Board.h"
#include "game/Evaluator.h"
#include "game/GameRecord.h"

#include <QString>

#include <cstdint>

// "Top left", "Top centre", ... "Bottom right" for cells 0 to 8.
QString CellPlaceName(int32_t Cell);

// "X", "O", or "empty" for a cell; "unknown" for a byte of a hand-edited
// saved game.
QString ContentName(TContent Content);

// "Too Easy", "Easy", "Beginner" or "Hard"; empty for a value past 3, which
// only a hand-edited settings file gives.
QString DifficultyName(uint8_t Difficulty);

// One level's record: "Hard — you 3 · computer 1 · draws 5". A level past
// the hardest is the hardest's.
QString LevelRecordLine(const TGameRecord &Record, uint8_t Level);
// The two people's record: "X 2 · O 1 · draws 0".
QString PeopleRecordLine(const TGameRecord &Record);
// The line for a finished game: its level's against the computer, the two
// people's otherwise.
QString RecordLine(const TGameRecord &Record, const TGameResult &Result);

// Where the game turned, such as "Top right let O win; Centre would have
// held the draw."; empty when there is nothing to say.
QString TurningLine(const TTurningMove &Turn);
