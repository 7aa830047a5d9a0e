#pragma once
// A game as text, as the player copies it to the clipboard and pastes it
// back:
//
//     Trisk game
//     X5 O1 X9 O3 X2 O8 X7
//     O X O
//     . X .
//     X O X
//     O to move
//
// A heading; the moves, each a side and a cell number (1 top left to 9
// bottom right, as the computer's explanations count them), or "-" for a
// game not begun; the board in
// three lines ('.' an empty cell); then the result ("X won", "O won",
// "Draw") or whose turn it is ("O to move"). The text is a format, not a
// sentence to the player, so it is the same in every language.
//
// Reading takes the moves line alone, and only legal play from the empty
// board: the board and the last line are there for people. It forgives
// what clipboards and hands do to text: CR LF, CR or LF line ends, a UTF-8
// byte-order mark, blank lines before and after the heading, blanks around
// any line and between moves, and lower-case letters in the heading and the
// moves.
// Standard library only.

#include "game/Board.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view TranscriptHeading = "Trisk game";

// A longer text is no game: a whole game takes about fifty bytes.
inline constexpr std::size_t MaxTranscriptBytes = 4096;

// The text of a game that began on Start, with ToMove to move after Moves.
// When Start is not empty, the moves line holds marks that reach Start by
// legal play first (X and O alternating, the first such order in board
// order), so that the text pastes back to the same board and side to move.
// A start that no play reaches (too many marks of one side, the wrong side
// to move, a byte of a hand-edited saved game) is said so instead:
// "From a loaded position: O3 X7", which no paste accepts; the board lines
// still show the board as it stands ('?' for a byte that is neither mark).
std::string FormatTranscript(const TContents &Start, const std::vector<TMove> &Moves, TContent ToMove);

// The moves of a game's text, X first; nothing when the text holds no game:
// longer than MaxTranscriptBytes, no heading as its first non-blank line, no
// non-blank line after it, anything on that line but moves (or a lone "-"),
// or moves that are not legal play from the empty board.
std::optional<std::vector<TMove>> ParseTranscript(std::string_view Text);

// Whether Moves are legal play from the empty board: at most nine, X first
// and the sides alternating, each on a cell of the board that is empty, none
// after a line is complete.
bool IsPlayFromEmptyBoard(const std::vector<TMove> &Moves);
