// The button bar along the bottom of the main window: eight picture buttons,
// of which the first folds the other seven away below the bar and brings them
// back, one after another.

#include "app/ButtonBar.h"

#include "app/TriskUI.h"
#include "dialogs/AttributionUI.h"
#include "dialogs/SettingsUI.h"
#include "pack/GDI.h"
#include "platform/Arith.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int ButtonCount = 8;
// Progress units over which one button sinks or rises.
constexpr int SinkWindow = 14;
// The gap below the bar a sunk button ends in, so nothing of it shows.
constexpr int SinkBeyond = 5;
constexpr int MenuAnimStepSize = 5;
constexpr int PressShrink = 3;
constexpr TColor HoverColor = RGB(127, 255, 212); // aquamarine
constexpr uint8_t HoverAlpha = 75;

} // namespace

int32_t ButtonSinkOffset(int Index, int MenuProgress, int32_t Height)
{
    if (Index < 1)
        return 0;
    const int a = std::max(0, MenuProgress - SinkWindow * (7 - Index));
    const double f = std::min(1.0, a / static_cast<double>(SinkWindow));
    return static_cast<int32_t>(Round(f * (Height + SinkBeyond)));
}

bool ButtonOutOfSight(int Index, const TRect &Rest, int MenuProgress, int32_t BarHeight)
{
    return Rest.Top + ButtonSinkOffset(Index, MenuProgress, Rest.Height()) >= BarHeight;
}

uint8_t MenuLessOpacity(int MenuProgress)
{
    const int hidden = static_cast<int>(Round(MenuProgress / 100.0 * 255));
    return static_cast<uint8_t>(255 - hidden);
}

uint8_t NextDifficulty(uint8_t Difficulty)
{
    // Unsigned 8-bit: a hand-edited 255 wraps to 0 on its own.
    return Difficulty == 3 ? uint8_t{0} : static_cast<uint8_t>(Difficulty + 1);
}

QString DifficultyName(uint8_t Difficulty)
{
    switch (Difficulty) {
    case 0: return QStringLiteral("Too Easy");
    case 1: return QStringLiteral("Easy");
    case 2: return QStringLiteral("Beginner");
    case 3: return QStringLiteral("Hard");
    default: return QString();
    }
}

void TVelkaForm::ButtonBoxPaint(TCanvas &Canvas)
{
    if (ButtonRects.empty())
        return;
    const TTextureSet &t = Textures;
    const TPlayerOptions &options = Game->Options;
    const std::array<const TTexture *, 4> ai{t.ButtonAI0.get(), t.ButtonAI1.get(), t.ButtonAI2.get(),
                                             t.ButtonAI3.get()};
    const std::array<const TTexture *, ButtonCount> pictures{
        t.ButtonMore.get(),
        t.ButtonReload.get(),
        t.ButtonSettings.get(),
        t.ButtonAbout.get(),
        options.PlayWithPC ? t.ButtonRobot.get() : t.ButtonHuman.get(),
        t.ButtonHint.get(),
        t.ButtonAuto.get(),
        options.Difficulty < ai.size() ? ai[options.Difficulty] : nullptr, // no picture past "Hard"
    };
    const uint8_t lessOpacity = MenuLessOpacity(MenuProgress);
    for (int i = 0; i < ButtonCount; ++i) {
        TRect r = ButtonRects[static_cast<std::size_t>(i)];
        // Nothing of a sunk button shows: its picture is not even decoded
        // until the menu first opens.
        if (ButtonOutOfSight(i, r, MenuProgress, ButtonBox->height()))
            continue;
        if (ButtonPressed && i == HoveredButton)
            r.Inflate(-PressShrink, -PressShrink);
        r.Offset(0, ButtonSinkOffset(i, MenuProgress, r.Height()));
        Ferrow::StretchDrawAlpha(Canvas, r, pictures[static_cast<std::size_t>(i)], 255);
        if (i == 0 && lessOpacity > 0)
            Ferrow::StretchDrawAlpha(Canvas, r, t.ButtonLess.get(), lessOpacity);
        if (i == HoveredButton)
            Ferrow::FillRectRGBA(Canvas, r, HoverColor, HoverAlpha);
    }
}

void TVelkaForm::ButtonBoxMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    FButtonMousePos = TPoint(X, Y);
    FPointerOnButtonBox = true;
    const int oldHovered = HoveredButton;
    FindHoveredButton();
    // While the menu moves its timer repaints the bar anyway.
    if (HoveredButton != oldHovered && !MenuAnim->Enabled())
        ButtonBox->update();
}

// The button whose resting square holds the last pointer position. A button
// that has sunk out of the bar is not found there: a stray click on the empty
// strip beside the menu button must not wipe a game or change the opponent.
void TVelkaForm::FindHoveredButton()
{
    HoveredButton = -1;
    if (FPointerOnButtonBox) {
        for (std::size_t j = 0; j < ButtonRects.size(); ++j) {
            if (ButtonRects[j].Contains(FButtonMousePos) && ButtonInSight(static_cast<int>(j))) {
                HoveredButton = static_cast<int>(j);
                break;
            }
        }
    }
    ButtonBox->SetCursor(HoveredButton != -1 ? TCursor::crHandPoint : TCursor::crDefault);
}

bool TVelkaForm::ButtonInSight(int Index) const
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= ButtonRects.size())
        return false;
    return !ButtonOutOfSight(Index, ButtonRects[static_cast<std::size_t>(Index)], MenuProgress, ButtonBox->height());
}

// Once the pointer has gone, no button stays lit.
void TVelkaForm::ButtonBoxMouseLeave()
{
    FPointerOnButtonBox = false;
    if (HoveredButton == -1)
        return;
    FindHoveredButton();
    if (!MenuAnim->Enabled())
        ButtonBox->update();
}

void TVelkaForm::ButtonBoxMouseDown(TMouseButton, Qt::KeyboardModifiers, int, int)
{
    if (HoveredButton != -1 && !ButtonPressed) {
        ButtonPressed = true;
        ButtonBox->update();
    }
}

void TVelkaForm::ButtonBoxMouseUp(TMouseButton, Qt::KeyboardModifiers, int, int)
{
    if (ButtonPressed) {
        ButtonPressed = false;
        ButtonBox->update();
    }
    PlaySoundEffect(QStringLiteral("interact.wav"));

    // The button is the one the last pointer move found: the bar keeps the
    // pointer while a button is held, so a release away from the pressed
    // button acts on wherever the pointer went, or on nothing.
    ButtonAction(HoveredButton);
}

void TVelkaForm::ButtonAction(int Index)
{
    // A button that sank while the pointer rested on it does nothing.
    if (!ButtonInSight(Index))
        return;
    TPlayerOptions &options = Game->Options;
    switch (Index) {
    case 0:
        MenuExpanded = !MenuExpanded;
        ButtonBox->update();
        MenuAnimStep = MenuExpanded ? -MenuAnimStepSize : MenuAnimStepSize;
        if (EnableAnimations) {
            // A running animation just turns round.
            MenuAnim->SetEnabled(true);
        } else {
            MenuProgress = MenuProgress == 0 ? 100 : 0;
            FindHoveredButton();
            ButtonBox->repaint();
        }
        break;
    case 1:
        Game->NewGame();
        break;
    case 2:
        OpenSettings();
        break;
    case 3:
        OpenCredits();
        break;
    case 4:
        options.PlayWithPC = !options.PlayWithPC;
        ButtonBox->repaint();
        break;
    case 5:
        GiveHint();
        break;
    case 6:
        Game->ComputerMove();
        RedrawAll();
        break;
    case 7:
        options.Difficulty = NextDifficulty(options.Difficulty);
        ShowNotification(QStringLiteral("Set difficulty to ") + DifficultyName(options.Difficulty));
        ButtonBox->repaint();
        break;
    default:
        break; // between the buttons: only the sound
    }
}

void TVelkaForm::MenuAnimTimer()
{
    MenuProgress = std::clamp(MenuProgress + MenuAnimStep, 0, 100);
    if (MenuProgress == 0 || MenuProgress == 100)
        MenuAnim->SetEnabled(false);
    // A button rising under the resting pointer takes it; one sinking away
    // from it lets it go.
    FindHoveredButton();
    ButtonBox->update();
}

// The dialogs are made afresh for each opening and gone once they close,
// whichever way that happens. The settings show the options as they stand;
// a change has taken effect by the time the dialog closes, so with sound
// just switched off the closing sound stays silent.
void TVelkaForm::OpenSettings()
{
    const auto form = std::make_unique<TSettingsForm>(this, *this);
    SettingsForm = form.get();
    form->LoadSettings();
    form->ShowModal();
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
}

TSettingsVariables TVelkaForm::SettingsVariables()
{
    return {EnableSoundEffects, EnableAnimations, Game->Options.EnableHints, Game->Options.ShowCalculations,
            TexturesFolder};
}

void TVelkaForm::OpenCredits()
{
    const auto form = std::make_unique<TAboutForm>(this);
    AboutForm = form.get();
    form->ShowModal();
    PlaySoundEffect(QStringLiteral("close_menu.wav"));
}
