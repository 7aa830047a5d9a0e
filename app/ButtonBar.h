#pragma once
// The arithmetic of the button bar that needs no window: how far a button has
// sunk at a given menu progress, how opaque the "less" picture is, and the
// difficulty step with its name.

#include "platform/SystemTypes.h"

#include <QString>

#include <cstdint>

// How many pixels button Index (1 to 7) lies below its resting square at
// MenuProgress (0 = menu open, 100 = closed), for a square Height pixels high.
// Each button sinks through its own 14 units of progress: button 7 over 0..14,
// button 1 over 84..98, and ends just below the bar. Button 0 never moves.
int32_t ButtonSinkOffset(int Index, int MenuProgress, int32_t Height);

// True when button Index, resting at Rest, has sunk entirely below a bar
// BarHeight pixels high at MenuProgress: nothing of it shows, so it neither
// takes the pointer nor acts. A button partly in sight acts as ever.
bool ButtonOutOfSight(int Index, const TRect &Rest, int MenuProgress, int32_t BarHeight);

// The opacity of the "less" picture over the menu button: 0 with the menu
// closed, 255 with it open.
uint8_t MenuLessOpacity(int MenuProgress);

// The difficulty after one click on its button: 3 goes back to 0, any other
// value counts up by one, 255 wrapping to 0.
uint8_t NextDifficulty(uint8_t Difficulty);

// "Too Easy", "Easy", "Beginner" or "Hard"; empty for a value past 3, which
// only a hand-edited settings file gives.
QString DifficultyName(uint8_t Difficulty);
