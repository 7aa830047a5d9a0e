#pragma once
// The program's deliberate blocking waits (the computer's pause before its
// mark, a button's press animation) block the calling thread, as the design
// asks. They all go through BlockingSleep, so that one setting takes them
// away: tests install a handler that returns at once (and may note what was
// asked for), and the logic around the waits runs at full speed.
// Standard library only: the game core may use it too.

#include <functional>

// Blocks the calling thread for Milliseconds, or hands the wait to the
// handler installed with SetSleepHandler. 0 or less is no wait: it reaches
// neither, so a handler sees only the waits that would block.
void BlockingSleep(int Milliseconds);

// Replaces the real wait with Handler; an empty function restores it.
// Returns the handler that was in place (empty for the real wait).
using TSleepHandler = std::function<void(int Milliseconds)>;
TSleepHandler SetSleepHandler(TSleepHandler Handler);
// Whether a handler takes the waits.
bool SleepHandlerInstalled();
