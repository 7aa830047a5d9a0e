#pragma once
// TSettingsForm: the settings dialog. Four options switched on and off
// (sound, the menu animation, hints, the computer's explanations), the
// textures folder chosen with a folder picker or reset to the default
// ".\Assets", and a "Close" button.
//
// Beside the options, the record of results at the current level and a
// "Clear record" button, which asks first in the program's own dialog.
//
// Every change takes effect at once, through the host (the main window):
// a check box writes its option variable as it changes, a new textures
// folder is loaded and the board redrawn before the picker's call returns.
// Nothing is written to disk here. A folder whose textures cannot be loaded
// is reported with the error dialog and the previous folder is loaded
// again; the dialog itself raises nothing.

#include "dialogs/DialogFrame.h"
#include "dialogs/SettingsHost.h"
#include "platform/FileDialog.h"

#include <string>

class TSettingsForm : public TDialogFrame {
    Q_OBJECT

public:
    // A hidden dialog over AOwner (the main window), changing Host's options.
    TSettingsForm(QWidget *AOwner, TSettingsHost &Host);

    // Shows the options as they are in force in the check boxes, without
    // firing their change events.
    void LoadSettings();

    // The check boxes' change events: each writes its option at once. The
    // animations' box also records that the player chose.
    void Option_SoundChange(Ferrow::CCheckBox &Sender, TCheckBoxState State);
    void Option_AnimChange(Ferrow::CCheckBox &Sender, TCheckBoxState State);
    void Option_hintChange(Ferrow::CCheckBox &Sender, TCheckBoxState State);
    void Option_CalcChange(Ferrow::CCheckBox &Sender, TCheckBoxState State);
    // "Load textures": a folder picked and loaded, or the previous one back.
    void CButton2Click();
    // The reset button: the default folder loaded.
    void CButton3Click();
    // "Clear record": asked, then every count set to zero.
    void CButton4Click();

    TLabel *WinTitle = nullptr;              // "Settings"
    TLabel *Label1 = nullptr;                // the gear symbol
    Ferrow::CCheckBox *Option_Sound = nullptr;
    Ferrow::CCheckBox *Option_Anim = nullptr;
    Ferrow::CButton *CButton1 = nullptr;     // "Close", result 1
    Ferrow::CButton *CButton2 = nullptr;     // "Load textures"
    Ferrow::CButton *CButton3 = nullptr;     // back to the default folder, no caption
    Ferrow::CCheckBox *Option_hint = nullptr;
    Ferrow::CCheckBox *Option_Calc = nullptr;
    TFileOpenDialog *FileOpenDialog1 = nullptr; // in folder mode
    TLabel *RecordLine = nullptr;            // the record at the current level
    Ferrow::CButton *CButton4 = nullptr;     // "Clear record"

private:
    // The boxes draw their marks at once, without their animation, while
    // animations are off.
    void FollowAnimations(bool Enabled);
    // LoadAssets and RedrawAll; false when the load raised.
    bool TryLoadTextures(const std::string &Dir);

    TSettingsHost &FHost;
};
