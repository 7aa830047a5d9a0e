#pragma once
// Plain modal dialogs that stand in for the custom-drawn error, end-of-game,
// settings and credits dialogs until those exist: same titles, same texts,
// same results.

#include <QString>

class QWidget;

// Shows the error dialog modally and returns when the user has closed it.
void ShowErrorStandIn(QWidget *owner, const QString &title, const QString &text);

// Shows the end-of-game dialog; returns 1 for "Play again", 8 for "Close"
// (and neither when it was closed another way).
int ShowEndGameStandIn(QWidget *owner, const QString &title);

// Shows the settings dialog: caption and heading "Settings", a "Close" button
// (result 1).
int ShowSettingsStandIn(QWidget *owner);

// Shows the credits dialog: caption "Credits", heading "About Trisk", the
// sources, an "Închide" button (result 1).
int ShowCreditsStandIn(QWidget *owner);
