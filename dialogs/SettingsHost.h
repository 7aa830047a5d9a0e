#pragma once
// What the settings dialog needs of the main window. The dialog sits below
// the window in the layers and never sees it: the window implements this,
// and the dialog writes the options and reloads the textures through it.
// Changes take effect at once; none of them is written to disk here (the
// window saves the settings when it closes).

#include <QString>

#include <string>

// The dialog's part of the settings, where the program keeps them: the
// window's settings record and the game core's player options.
struct TSettingsVariables {
    bool &EnableSoundEffects;    // sound effects are played
    bool &EnableAnimations;      // what moves or changes size moves (the menu's fold, these boxes' ticks)
    bool &AnimationsChosen;      // the player set EnableAnimations here: the desktop no longer sets it
    bool &EnableHints;           // hints may be asked for
    bool &ShowCalculations;      // the computer player explains its moves
    std::string &TexturesFolder; // where the pictures and sounds are read from, as stored (UTF-8)
};

class TSettingsHost {
public:
    virtual ~TSettingsHost() = default;

    virtual TSettingsVariables SettingsVariables() = 0;
    // The textures folder the reset button goes back to: the settings'
    // default.
    virtual std::string DefaultTexturesFolder() const = 0;
    // Loads every picture of the textures folder Dir; raises a
    // std::exception on the first file that cannot be read. It neither
    // changes TexturesFolder nor repaints.
    virtual void LoadAssets(const QString &Dir) = 0;
    // Rebuilds the board picture and repaints the board.
    virtual void RedrawAll() = 0;
    // Shows the modal error dialog, then plays the closing sound.
    virtual void MakeError(const QString &Title, const QString &Text) = 0;
    // The record of results as the dialog shows it: the current level's.
    virtual QString RecordSummary() const = 0;
    // Sets every count of the record to zero and writes it. A failure is
    // told in the error dialog and changes nothing; true when cleared.
    virtual bool ClearRecord() = 0;
};
