#pragma once
// The words the window uses for what the game core knows by number: cells
// as a screen reader names them ("Top left"), sides, levels, the record of
// results and the review of a lost game. Whole sentences with their
// arguments filled in, so each reads well in every language.

#include "game/Board.h"
#include "game/Evaluator.h"
#include "game/GameRecord.h"
#include "game/GameText.h"

#include <QString>

#include <cstdint>
#include <vector>

// A text of the game core in the player's language, its arguments filled in.
QString Translated(const TGameText &Text);

// "Top left", "Top centre", ... "Bottom right" for cells 0 to 8.
QString CellPlaceName(int32_t Cell);

// The same inside a sentence: "top left".
QString CellPlaceNameInSentence(int32_t Cell);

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

// The same record as a screen reader should say it, a sentence without the
// dots: "Hard: you 3, computer 1, draws 5."
QString SpokenRecordLine(const TGameRecord &Record, const TGameResult &Result);
// One level's, as a screen reader should say it.
QString SpokenLevelRecordLine(const TGameRecord &Record, uint8_t Level);

// Where the game turned, such as "Top right let O win; Centre would have
// held the draw."; empty when there is nothing to say.
QString TurningLine(const TTurningMove &Turn);

// Whose turn it is and who plays it: "X to move", or "O to move — computer"
// when the computer has that side; empty for a side that is neither.
QString TurnText(TContent Turn, bool ComputerToMove);
// In the turn's place once a game is over: "Game over — O won", or
// "Game over — a draw" for no winner.
QString GameOverText(TContent Winner);

// The bar's two buttons that show a setting, named with it.
QString OpponentButtonName(bool PlayWithPC);   // "Opponent: computer", "Opponent: person"
// "Difficulty: " and the level: its name ("Difficulty: Hard") or its record;
// just "Difficulty" for none.
QString DifficultyButtonName(const QString &Level);

// --- what a screen reader is told of the board, one short phrase each ---

// A mark placed: "X, top left".
QString MovePhrase(const TMove &Move);
// A mark the computer placed: "Computer: O, top right".
QString ComputerMovePhrase(const TMove &Move);
// The computer's mark made for the player, who now plays the other side:
// "The computer played X for you; you are O now".
QString PlayedForYouPhrase(TContent Side);
// Who plays which side: "You are X; the computer is O", or, between two
// people, "X and O take turns".
QString SidesPhrase(bool PlayWithPC);
// Marks taken back, the last placed first: "Taken back: O, centre; X, top left".
QString TakenBackPhrase(const std::vector<TMove> &Moves);
// Marks put back: "Put back: X, top left; O, centre".
QString PutBackPhrase(const std::vector<TMove> &Moves);
// "New game, X to move".
QString NewGamePhrase(TContent Turn);
// A loaded board: "X: top left, centre. O: top right. O to move".
QString LoadedPhrase(const TContents &Cells, TContent Turn);
// "Hint: top right"; "No hint" for no cell.
QString HintPhrase(int32_t Cell);
// The end: "X has won: top left, top centre, top right", or "It's a draw".
QString EndPhrase(TContent Winner, int32_t Line);
