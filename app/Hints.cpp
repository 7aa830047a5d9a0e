// Hints: the cell the strongest level of the computer player would take for
// the side to move is marked on the board for a moment.

#include "app/TriskUI.h"

void TVelkaForm::GiveHint()
{
    if (!Game->Options.EnableHints) {
        ShowNotification(QStringLiteral("Hints are disabled."));
        return;
    }
    ShowHighlight(Game->CalculateBestMove(Game->CurrentTurn, TGame::HardestLevel));
}

void TVelkaForm::ShowHighlight(int32_t Cell)
{
    Game->HighlightedCell = Cell;
    RedrawAll();
    // A second hint within the period moves the mark but keeps the period:
    // enabling a running timer does not restart it.
    ClearHighlight->SetEnabled(true);
}

void TVelkaForm::ClearHighlightTimer()
{
    Game->HighlightedCell = -1;
    RedrawAll();
    ClearHighlight->SetEnabled(false);
}
