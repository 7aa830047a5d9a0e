#pragma once
// The button bar (ButtonBox) along the bottom of the main window: eight
// picture buttons, of which the first folds the other seven away below the
// bar and brings them back, one after another. The bar draws the buttons,
// tracks the pointer over them, shows a press, runs the menu's animation and
// hands every other button's action to the window.
//
// The keyboard reaches every button in sight: Tab and Shift+Tab, and the
// arrows, move along them, Return or Space presses the one the keyboard is
// on. Each button has a tooltip; screen readers know the buttons as push
// buttons, hear when one comes into sight or sinks out of it, and when the
// menu opens or closes (expanded, collapsed).

#include "app/Actions.h"
#include "app/KeyboardUse.h"
#include "app/TextureSet.h"
#include "game/Game.h"
#include "game/GameRecord.h"
#include "platform/Controls.h"
#include "platform/SystemTypes.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

class TCanvas;

// The side of the bar's square buttons: the bar's height less 5 above and
// below, or less where eight of those would not fit between the side
// margins of 25 with their gaps (30 after the menu button, 10 between the
// others).
int32_t ButtonSide(int32_t BarWidth, int32_t BarHeight);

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

// What the bar needs of the game beyond its actions.
class TButtonBarHost {
public:
    virtual ~TButtonBarHost() = default;

    // What moves moves: the menu folds, a pressed button shrinks.
    virtual bool AnimationsEnabled() const = 0;
    // Every release on the bar plays "interact.wav".
    virtual void PlaySoundEffect(const QString &FileName) = 0;
    // The record of results, which the difficulty button's tooltip shows.
    virtual const TGameRecord &Record() const = 0;
};

class TButtonBar : public TPaintBox {
    Q_DECLARE_TR_FUNCTIONS(TButtonBar)

public:
    static constexpr int ButtonCount = 8;

    // Shows the opponent and difficulty of Options with Textures; a button
    // does its action of Actions (BarActions), the menu button included.
    // All of them outlive the bar, as do Host and the window's KeyboardUse.
    TButtonBar(QWidget *Parent, const TPlayerOptions &Options, const TTextureSet &Textures, TButtonBarHost &Host,
               const TActionTable &Actions, const TKeyboardUse &KeyboardUse);

    // The name of button Index, as screen readers say it; the opponent and
    // difficulty buttons' names tell their setting.
    QString ButtonName(int Index) const;
    // Its tooltip: the name, with the key that does the same where there is
    // one; the difficulty's with its level's record.
    QString ButtonToolTip(int Index) const;

    // Places the eight resting squares in the bar as it is now sized.
    void ComputeLayout();

    // What a release on button Index does, the sound aside; nothing for a
    // button out of sight or for -1.
    void ButtonAction(int Index);
    // The menu button's own action: opens the menu, or folds it away.
    void ToggleMenu();
    // False for a button sunk entirely below the bar (and for no button).
    bool ButtonInSight(int Index) const;

    // --- the handlers of the paint box and the menu's timer ---
    void ButtonBoxPaint(TCanvas &Canvas);
    void ButtonBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void ButtonBoxMouseDown(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ButtonBoxMouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ButtonBoxMouseLeave();
    void MenuAnimTimer();

    const std::vector<TRect> &ButtonRects() const { return FButtonRects; }
    int HoveredButton() const { return FHoveredButton; }
    bool ButtonPressed() const { return FButtonPressed; }
    bool MenuExpanded() const { return FMenuExpanded; }
    // 0: all eight buttons in place; 100: buttons 1 to 7 below the bar.
    int MenuProgress() const { return FMenuProgress; }
    int MenuAnimStep() const { return FMenuAnimStep; }
    TTimer &MenuAnim() { return *FMenuAnim; }
    // The button the keyboard is on while the bar has the focus.
    int FocusedButton() const { return FFocusedButton; }

protected:
    bool event(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    // Tab and Shift+Tab go from button to button before they leave the bar.
    bool focusNextPrevChild(bool Next) override;

private:
    void FindHoveredButton();
    // The button in sight whose resting square holds At; -1 when none does.
    int ButtonAt(TPoint At) const;
    // The nearest button in sight from From on, Step (+1 or -1) at a time;
    // -1 when there is none.
    int ButtonInSightFrom(int From, int Step) const;
    void SetFocusedButton(int Index);
    // A click on a button, or its press by the keyboard or a screen reader:
    // the bar's sound, then the button's action.
    void PressButton(int Index);
    // After the menu moved: the keyboard's button stays in sight, and screen
    // readers hear of every button that came into sight or sank out of it.
    void MenuMoved();
    // The eight buttons as screen readers know them, then what the bar
    // last told them.
    std::vector<TAccessibleItem> BarItems();

    const TPlayerOptions &FOptions;
    const TTextureSet &FTextures;
    TButtonBarHost &FHost;
    const TActionTable &FActions;
    std::vector<TRect> FButtonRects;
    int FHoveredButton = -1;
    bool FButtonPressed = false;
    bool FMenuExpanded = false;
    int FMenuProgress = 100;
    int FMenuAnimStep = 0;
    // The pointer's last place over the bar, while it is there.
    TPoint FMousePos;
    bool FPointerOnBar = false;
    TTimer *FMenuAnim = nullptr;
    const TKeyboardUse &FKeyboardUse;
    int FFocusedButton = 0;
    // Which buttons were in sight when screen readers were last told.
    std::vector<bool> FInSight;
    // The menu's new state, in words: a screen reader that is not told of
    // the state's change hears it as a notification.
    QString FMenuNotice;
};
