#pragma once
// What each empty cell would give, shown on the board with t: the result the
// side to move gets by playing there when both sides play their best after
// it, as a letter on a round badge in the cell. W (a win) is white on blue,
// D (a draw) black on light grey, L (a loss) black on orange: blue, grey and
// orange stay apart for every kind of colour blindness, the letter says it
// without colour, and each letter stands out from its badge by at least
// 4.5:1.
//
// Once on, the letters follow every move until t is pressed again. They
// show only while hints are enabled; the setting is read at every drawing,
// so switching hints off in the settings hides them at once.

#include "game/Game.h"
#include "game/Review.h"
#include "platform/Graphics.h"
#include "platform/SystemTypes.h"

#include <QCoreApplication>
#include <QString>

class TCanvas;

class TOutcomeLetters {
    Q_DECLARE_TR_FUNCTIONS(TOutcomeLetters)

public:
    // Reads whether hints are enabled from Options, which outlive it.
    explicit TOutcomeLetters(const TPlayerOptions &Options);

    bool On() const { return FOn; }
    void Toggle() { FOn = !FOn; }
    // On, with hints enabled.
    bool Showing() const;
    // What each empty cell of Cells gives ToMove while the letters show;
    // nothing otherwise, and nothing on a finished board.
    TCellOutcomes Outcomes(const TContents &Cells, TContent ToMove);

private:
    const TPlayerOptions &FOptions;
    bool FOn = false;
    // Searched only once the letters are first shown.
    TPositionEvaluator FEvaluator;
};

// A result as a badge shows it.
struct TOutcomeLook {
    QString Letter;
    TColor Badge;
    TColor Ink;
};
TOutcomeLook OutcomeLook(TGameValue Value);

// What a cell gives, as the end of its name for a screen reader: "wins",
// "draws", "loses".
QString OutcomeWord(TGameValue Value);

// The badge with its letter, centred in Cell (a square of the board).
void DrawOutcomeLetter(TCanvas &Canvas, const TRect &Cell, TGameValue Value);
