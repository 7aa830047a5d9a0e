// The push button's properties, states, keys, results and animations.

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <set>

#include "ButtonFixture.h"
#include "pack/ColorUtils.h"
#include "platform/Controls.h"
#include "platform/Bitmap.h"
#include "platform/Picture.h"
#include "tests/support/PaintCounter.h"

using namespace Ferrow;
using namespace ButtonTesting;

namespace {

// Takes the event as an rvalue so callers can build it inline. QApplication::sendEvent delivers it
// synchronously, so its effect is visible as soon as Send returns.
void Send(QWidget &target, QEvent &&event)
{
    QApplication::sendEvent(&target, &event);
}

void Enter(CButton &b)
{
    // The enter event carries the local, scene and global positions. Only the global one needs
    // mapping, and (5, 5) lies inside any button these tests make.
    Send(b, QEnterEvent(QPointF(5, 5), QPointF(5, 5), b.mapToGlobal(QPointF(5, 5))));
}

void Leave(CButton &b)
{
    Send(b, QEvent(QEvent::Leave));
}

// After a release Qt reports the buttons still held, so a release carries none. A press or double
// click carries the pressed button. The default point (5, 5) is inside the button.
void Mouse(CButton &b, QEvent::Type type, Qt::MouseButton button, QPoint at = QPoint(5, 5))
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    Send(b, QMouseEvent(type, QPointF(at), b.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier));
}

// The default text "\r" suits Return and Enter. Callers pass "\t", "a" or Escape's text when the
// key is not one of those.
void Key(QWidget &target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = "\r")
{
    Send(target, QKeyEvent(QEvent::KeyPress, key, modifiers, text));
}

// The face colour away from caption, underline and corners.
TColor Face(CButton &b)
{
    // Takes a fresh grab on every call, so it shows the latest paint. With the default pen width 0
    // it samples row 3, halfway across.
    return PixelAt(Shot(b), b.width() / 2, b.Pen().Width() + 3);
}

// A focusable control that notes the key presses that reach it.
class KeyCatcher : public QWidget {
public:
    // StrongFocus lets both Tab and a click give it the focus. Presses then shows whether a key
    // reached it or a button took the key first.
    explicit KeyCatcher(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    int Presses = 0;

protected:
    // Counts every press, whatever the key, and passes nothing on.
    void keyPressEvent(QKeyEvent *) override { ++Presses; }
};

// Exposes the colour rule that has no pixels of its own.
class GrayButton : public CButton {
public:
    using CButton::GrayOf;
};

} // namespace

TEST_F(ButtonTest, CreateGivesTheDocumentedDefaults)
{
    CButton &b = NewButton();
    b.resize(110, 40); // back to the size Create gives
    // A button built without a parent shows the constructor's own size, while b was resized by the
    // helper that made it.
    CButton fresh;
    EXPECT_EQ(fresh.size(), QSize(110, 40));

    EXPECT_EQ(b.Text(), "Click me");
    EXPECT_EQ(b.accessibleName(), "Click me");
    EXPECT_TRUE(b.ShowCaption());
    EXPECT_EQ(b.Allignment(), TAlignment::taCenter);
    EXPECT_EQ(b.Font().Name(), "Segoe UI Semibold");
    EXPECT_EQ(b.Font().Size(), 12);
    EXPECT_EQ(b.Font().Color(), 14123546);
    EXPECT_EQ(b.SubText(), "Hello World!");
    EXPECT_FALSE(b.SubTextEnabled());
    EXPECT_EQ(b.SubTextFont().Name(), "Segoe UI");
    EXPECT_EQ(b.SubTextFont().Size(), 10);
    EXPECT_EQ(b.SubTextFont().Color(), 14123546);
    EXPECT_FALSE(b.FontAutoSize().Enabled());
    EXPECT_EQ(b.FontAutoSize().Max(), -1);
    EXPECT_EQ(b.FontAutoSize().Min(), -1);
    EXPECT_EQ(b.TextWallSpacing(), 10);
    EXPECT_EQ(b.ButtonIcon(), CButtonIcon::cicNone);
    EXPECT_EQ(b.BSegoeIcon(), QString(QChar(0xE734)));
    EXPECT_FALSE(b.BSegoeMetro());
    EXPECT_EQ(b.BImageLayout(), CPosition::cpLeft);
    EXPECT_EQ(b.BPicture().Graphic(), nullptr);
    EXPECT_EQ(b.BmpTransparentColor(), clWhite);
    EXPECT_FALSE(b.BmpCustomTrColor());
    EXPECT_FALSE(b.AutoExtendImage());
    EXPECT_EQ(b.ControlStyle(), 0u);
    EXPECT_EQ(b.UseAccentColor(), CAccentColor::acAccentAdjust);

    EXPECT_EQ(b.TextColors().Enter(), clWhite);
    EXPECT_EQ(b.TextColors().Leave(), clWhite);
    EXPECT_EQ(b.TextColors().Down(), clWhite);
    EXPECT_EQ(b.TextColors().BLine(), clBlack);
    EXPECT_FALSE(b.GradientOptions().Enabled());
    EXPECT_EQ(b.GradientOptions().Enter(), clFuchsia);
    EXPECT_EQ(b.GradientOptions().Leave(), clRed);
    EXPECT_EQ(b.GradientOptions().Down(), clMaroon);
    EXPECT_EQ(fresh.Pen().Color(), clWindow); // a button without parent never paints
    EXPECT_EQ(b.Pen().Width(), 0);
    EXPECT_FALSE(b.Pen().EnableAlternativeColors());
    EXPECT_FALSE(b.Pen().FormSyncedColor());
    EXPECT_EQ(b.Pen().AltHoverColor(), 0);
    EXPECT_EQ(b.Pen().AltPressColor(), 0);
    EXPECT_FALSE(b.Pen().GlobalPresetExcept());
    EXPECT_TRUE(b.UnderLine().Enable());
    EXPECT_TRUE(b.UnderLine().UnderLineRound());
    EXPECT_EQ(b.UnderLine().UnderLineThicknes(), 6);
    EXPECT_EQ(b.RoundAmount(), 10);
    EXPECT_TRUE(b.RoundTransparent());
    EXPECT_FALSE(b.FlatButton());
    EXPECT_FALSE(b.FlatComplete());
    EXPECT_EQ(b.Preset().Kind(), CButtonPreset::cbprCustom);
    EXPECT_EQ(b.Preset().Color(), 16711680);
    EXPECT_TRUE(b.Preset().PenColorAuto());
    EXPECT_FALSE(b.Preset().ApplyOnce());
    EXPECT_FALSE(b.Preset().IgnoreGlobalSync());
    EXPECT_FALSE(b.Animations().PressAnimation());
    EXPECT_EQ(b.Animations().PADelay(), 2);
    EXPECT_EQ(b.Animations().PAShrinkAmount(), 6);
    EXPECT_EQ(b.Animations().PAAnimateEngine(), CButtonAnimateEngine::cbneAtDraw);
    EXPECT_TRUE(b.Animations().FadeAnimation());
    EXPECT_EQ(b.Animations().FASpeed(), 10);
    // TimeProg counts fade steps. It starts at 0 and only FadeTick moves it, as the fade tests
    // show.
    EXPECT_EQ(b.Animations().TimeProg, 0);
    // The animation settings report no owner, unlike the colour settings, which point back at
    // their button.
    EXPECT_EQ(b.Animations().Owner(), nullptr);
    EXPECT_EQ(b.Colors().Owner(), &b);
    EXPECT_EQ(b.State(), CButtonState::mbsLeave);
    EXPECT_EQ(b.ModalResult(), 0);
    EXPECT_FALSE(b.Default());
    EXPECT_FALSE(b.Cancel());
    EXPECT_EQ(b.Version(), "1.3");
    EXPECT_TRUE(b.TabStop());
    EXPECT_EQ(b.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(b.ParentColor());
    // A 1 ms interval, and the timer stays off until a state change starts a fade.
    EXPECT_EQ(b.FadeTimer().Interval(), 1);
    EXPECT_FALSE(b.FadeTimer().Enabled());

    // Following the form's colour, which the paint also makes the surround.
    EXPECT_EQ(b.Color(), FormColor);
    // The pen follows the form's colour as well, so a zero-width border cannot stand out from the
    // surround.
    EXPECT_EQ(b.Pen().Color(), FormColor);

    // The caption doubles as the accessible name, and SetText updates both.
    b.SetText("OK");
    EXPECT_EQ(b.accessibleName(), "OK");
    // Turning TabStop off keeps click focus, so Tab skips the button but a click can still focus
    // it.
    b.SetTabStop(false);
    EXPECT_EQ(b.focusPolicy(), Qt::ClickFocus);
}

TEST_F(ButtonTest, AccentColoursComeFromTheSystemAccent)
{
    struct Case {
        const char *Name;
        uint32_t Stored;     // the registry value
        CAccentColor Mode;
        // Worked example for "dark, as read": 0x00302010 gives channels 16, 32 and 48 with the low
        // byte first, and +15 on each gives Rgb(31, 47, 63).
        TColor Leave;        // accent (adjusted or not) shifted by +15
    };
    const Case cases[] = {
        {"in the band", 0x008C7864, CAccentColor::acAccentAdjust, Rgb(115, 135, 155)},
        {"dark, lightened", 0x00302010, CAccentColor::acAccentAdjust, Rgb(109, 125, 141)},
        {"white, darkened", 0xFFFFFFFF, CAccentColor::acAccentAdjust, Rgb(170, 170, 170)},
        {"dark, as read", 0x00302010, CAccentColor::acAccent, Rgb(31, 47, 63)},
        {"custom", 0x00302010, CAccentColor::acAccentCustom, Rgb(38, 132, 212)},
    };
    // Each case gets its own in-memory registry and a zeroed AccentReadTime, so the new store's
    // value is read and no case sees another's accent.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        auto store = std::make_shared<TRegistryMemoryStore>();
        store->Set(TRegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\DWM\\", "AccentColor",
                   int32_t(c.Stored));
        SetRegistryStore(store);
        AccentReadTime = 0;
        CButton &b = NewButton();
        b.SetUseAccentColor(c.Mode);
        // Enter, Down and BLine are all derived from Leave (+40, -40, -40), so one base colour
        // fixes all four.
        EXPECT_EQ(b.Colors().Leave(), c.Leave);
        EXPECT_EQ(b.Colors().Enter(), ShiftColorLight(c.Leave, 40));
        EXPECT_EQ(b.Colors().Down(), ShiftColorLight(c.Leave, -40));
        EXPECT_EQ(b.Colors().BLine(), ShiftColorLight(c.Leave, -40));
        // The button rests in mbsLeave and no fade has started, so the painted face is exactly the
        // Leave colour.
        EXPECT_EQ(Face(b), c.Leave);
    }

    // Without an accent the stored colours stand, paint after paint.
    CButton &own = NewButton();
    // With acNone nothing overwrites the stored colours. The repaint forced below checks that a
    // paint does not reapply an accent either.
    own.SetUseAccentColor(CAccentColor::acNone);
    own.Colors().SetLeave(Rgb(1, 2, 3));
    own.Invalidate();
    EXPECT_EQ(own.Colors().Leave(), Rgb(1, 2, 3));
    EXPECT_EQ(Face(own), Rgb(1, 2, 3));
}

TEST_F(ButtonTest, TransitionsSetTheStateAndFireOnStateChangeWhereTheyShould)
{
    struct Case {
        const char *Name;
        std::function<void(CButton &)> Do;
        CButtonState State;
        // The states passed to OnStateChange, in order. Focus changes and SetState move State
        // without firing at all.
        std::vector<CButtonState> Fired;
        // OnClick only counts a left press and release that both land on the button.
        int Clicks;
    };
    using enum CButtonState;
    const auto left = Qt::LeftButton;
    // Return and keypad Enter report only the press (mbsDown). The button then settles in mbsEnter
    // without a second report and clicks once.
    const Case cases[] = {
        {"pointer enters", [](CButton &b) { Enter(b); }, mbsEnter, {mbsEnter}, 0},
        {"pointer leaves", [](CButton &b) { Enter(b); Leave(b); }, mbsLeave, {mbsEnter, mbsLeave}, 0},
        {"focus in", [](CButton &b) { Send(b, QFocusEvent(QEvent::FocusIn)); }, mbsEnter, {}, 0},
        {"focus out",
         [](CButton &b) {
             Send(b, QFocusEvent(QEvent::FocusIn));
             Send(b, QFocusEvent(QEvent::FocusOut));
         },
         mbsLeave, {}, 0},
        {"left press", [&](CButton &b) { Mouse(b, QEvent::MouseButtonPress, left); }, mbsDown, {mbsDown}, 0},
        {"left click",
         [&](CButton &b) {
             Mouse(b, QEvent::MouseButtonPress, left);
             Mouse(b, QEvent::MouseButtonRelease, left);
         },
         mbsEnter, {mbsDown, mbsEnter}, 1},
        {"release outside",
         [&](CButton &b) {
             Mouse(b, QEvent::MouseButtonPress, left);
             // (-20, 300) lies outside the button, so the state returns to mbsEnter but no click
             // fires.
             Mouse(b, QEvent::MouseButtonRelease, left, QPoint(-20, 300));
         },
         mbsEnter, {mbsDown, mbsEnter}, 0},
        {"right button",
         [](CButton &b) {
             // Right and middle presses change the look like a left press, but their release never
             // clicks.
             Mouse(b, QEvent::MouseButtonPress, Qt::RightButton);
             Mouse(b, QEvent::MouseButtonRelease, Qt::RightButton);
         },
         mbsEnter, {mbsDown, mbsEnter}, 0},
        {"middle button",
         [](CButton &b) {
             Mouse(b, QEvent::MouseButtonPress, Qt::MiddleButton);
             Mouse(b, QEvent::MouseButtonRelease, Qt::MiddleButton);
         },
         mbsEnter, {mbsDown, mbsEnter}, 0},
        {"double click: one click",
         [&](CButton &b) {
             Mouse(b, QEvent::MouseButtonPress, left);
             Mouse(b, QEvent::MouseButtonRelease, left);
             // The double-click event presses again, but its release does not click a second time,
             // so the pair gives one click.
             Mouse(b, QEvent::MouseButtonDblClick, left);
             Mouse(b, QEvent::MouseButtonRelease, left);
         },
         mbsEnter, {mbsDown, mbsEnter, mbsDown, mbsEnter}, 1},
        {"Return", [](CButton &b) { Key(b, Qt::Key_Return); }, mbsEnter, {mbsDown}, 1},
        {"keypad Enter", [](CButton &b) { Key(b, Qt::Key_Enter, Qt::KeypadModifier); }, mbsEnter, {mbsDown}, 1},
        {"a letter", [](CButton &b) { Key(b, Qt::Key_A, Qt::NoModifier, "a"); }, mbsLeave, {}, 0},
        {"State by code", [](CButton &b) { b.SetState(mbsDown); }, mbsDown, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        CButton &b = NewButton();
        std::vector<CButtonState> fired;
        int clicks = 0;
        // The handler checks that State already holds the reported value when it runs, so
        // listeners see the new state.
        b.OnStateChange = [&](CButton &sender, CButtonState state) {
            EXPECT_EQ(&sender, &b);
            EXPECT_EQ(sender.State(), state); // told after the change
            fired.push_back(state);
        };
        b.OnClick = [&](CButton &) { ++clicks; };
        c.Do(b);
        EXPECT_EQ(b.State(), c.State);
        EXPECT_EQ(fired, c.Fired);
        EXPECT_EQ(clicks, c.Clicks);
    }
}

TEST_F(ButtonTest, AKeyHandlerCanTakeReturnAway)
{
    CButton &b = NewButton();
    int clicks = 0;
    b.OnClick = [&](CButton &) { ++clicks; };
    // OnKeyPress gets the key by reference. Zeroing it means Return is no longer seen, so there is
    // no press, no mbsDown and no click.
    b.OnKeyPress = [](CButton &, QChar &key) { key = QChar(0); };
    Key(b, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b.State(), CButtonState::mbsLeave);
}

TEST_F(ButtonTest, DefaultAndCancelTakeReturnAndEscapeFromAnywhereOnTheForm)
{
    struct Case {
        const char *Name;
        bool Default, Cancel;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        bool Enabled, Visible;
        // Whether the key clicks the button. When it does, the form takes mrOk and the focused
        // control never sees the key.
        bool Clicks;
    };
    // Only Return and keypad Enter, with no other modifier, reach a Default button. Escape reaches
    // only a Cancel button, and a disabled or hidden button takes neither key.
    const Case cases[] = {
        {"Default, Return", true, false, Qt::Key_Return, Qt::NoModifier, true, true, true},
        {"Default, keypad Enter", true, false, Qt::Key_Enter, Qt::KeypadModifier, true, true, true},
        {"Default, Shift+Return", true, false, Qt::Key_Return, Qt::ShiftModifier, true, true, false},
        {"Default, Ctrl+Return", true, false, Qt::Key_Return, Qt::ControlModifier, true, true, false},
        {"Default, Alt+Return", true, false, Qt::Key_Return, Qt::AltModifier, true, true, false},
        {"Default, Escape", true, false, Qt::Key_Escape, Qt::NoModifier, true, true, false},
        {"Cancel, Escape", false, true, Qt::Key_Escape, Qt::NoModifier, true, true, true},
        {"Cancel, Return", false, true, Qt::Key_Return, Qt::NoModifier, true, true, false},
        {"Default, disabled", true, true, Qt::Key_Return, Qt::NoModifier, false, true, false},
        {"Default, hidden", true, true, Qt::Key_Return, Qt::NoModifier, true, false, false},
        {"Cancel, disabled", true, true, Qt::Key_Escape, Qt::NoModifier, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case alone on the form: an earlier Default button would answer too.
        auto owned = std::make_unique<CButton>(Form.get());
        CButton &b = *owned;
        b.show();
        b.SetDefault(c.Default);
        b.SetCancel(c.Cancel);
        // A non-zero result, so a click shows up in the form's ModalResult as well as in OnClick.
        b.SetModalResult(mrOk);
        b.setEnabled(c.Enabled);
        b.setVisible(c.Visible);
        int clicks = 0;
        b.OnClick = [&](CButton &) { ++clicks; };
        // The focus sits on another control, so the key arrives there and must be taken at form
        // level to reach b.
        KeyCatcher other(Form.get());
        other.setFocus();
        // Reset on every case, because the form outlives each button.
        Form->SetModalResult(mrNone);

        // The text matches the key, "\x1b" for Escape and "\r" otherwise.
        Key(other, c.Key, c.Modifiers, c.Key == Qt::Key_Escape ? "\x1b" : "\r");
        EXPECT_EQ(clicks, c.Clicks ? 1 : 0);
        EXPECT_EQ(Form->ModalResult(), c.Clicks ? mrOk : mrNone);
        // A key no button takes reaches the focused control.
        EXPECT_EQ(other.Presses, c.Clicks ? 0 : 1);
    }
}

TEST_F(ButtonTest, ClickWritesItsModalResultIntoTheFormZeroIncluded)
{
    TForm dialog;
    auto *keep = new CButton(&dialog);
    keep->SetModalResult(0);
    // OnClick writes mrOk, yet the result reads 0 after Click. So Click writes its own ModalResult
    // after OnClick runs, and 0 keeps the dialog open.
    keep->OnClick = [&](CButton &) { dialog.SetModalResult(mrOk); };
    auto *close = new CButton(&dialog);
    close->SetModalResult(mrClose);
    bool openAfterKeep = false;

    // A zero-delay timer fires only once ShowModal's event loop runs, so the dialog is already
    // modal when this runs.
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        keep->Click();
        EXPECT_EQ(dialog.ModalResult(), 0);
        // A second turn of the loop lets the zero result take effect before checking that the
        // dialog is still shown.
        QTimer::singleShot(0, [&] {
            openAfterKeep = dialog.isVisible();
            Mouse(*close, QEvent::MouseButtonPress, Qt::LeftButton);
            Mouse(*close, QEvent::MouseButtonRelease, Qt::LeftButton);
        });
    });
    // ShowModal returns the result written by close's mouse click.
    EXPECT_EQ(dialog.ShowModal(), mrClose);
    EXPECT_TRUE(openAfterKeep);

    // Return on the focused button closes with its result too.
    close->SetModalResult(mrOk);
    QTimer::singleShot(0, [&] {
        close->setFocus();
        Key(*close, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
}

TEST_F(ButtonTest, FadeGoesThroughElevenColoursAndStopsShortOfTheTarget)
{
    CButton &b = DialogButton();
    Enter(b);
    EXPECT_TRUE(b.FadeTimer().Enabled());
    EXPECT_EQ(b.Animations().TimeProg, 0);
    std::vector<TColor> seen{Face(b)};
    // Ten ticks add ten faces to the starting one, giving steps 0 to 10.
    for (int step = 1; step <= 10; ++step) {
        b.FadeTick();
        seen.push_back(Face(b));
    }
    for (int step = 0; step <= 10; ++step)
        EXPECT_EQ(seen[step], MixColors(DialogLeave, DialogEnter, static_cast<uint8_t>(25 * step))) << step;
    // All eleven faces differ, so every step paints a new colour.
    EXPECT_EQ(std::set<TColor>(seen.begin(), seen.end()).size(), 11u);
    EXPECT_NE(seen.back(), DialogEnter);

    // The tick after the last step stops the timer and paints nothing new.
    EXPECT_TRUE(b.FadeTimer().Enabled());
    // The eleventh tick finds TimeProg at 10 and switches the timer off without painting.
    b.FadeTick();
    EXPECT_FALSE(b.FadeTimer().Enabled());
    EXPECT_EQ(b.Animations().TimeProg, 10);
    EXPECT_EQ(Face(b), seen.back());
}

TEST_F(ButtonTest, WithoutFadeAnimationTheNewColoursShowAtOnce)
{
    using enum CButtonState;
    CButton &b = DialogButton();
    b.Animations().SetFadeAnimation(false);
    // With the fade off, each SetState paints the target colour at once and never starts the
    // timer.
    for (auto [state, face] : {std::pair{mbsEnter, DialogEnter}, {mbsDown, DialogDown}, {mbsLeave, DialogLeave}}) {
        b.SetState(state);
        EXPECT_EQ(Face(b), face);
        EXPECT_FALSE(b.FadeTimer().Enabled());
    }
}

TEST_F(ButtonTest, AFadeStartsOnlyForAShownButtonInTheActiveApplication)
{
    struct Case {
        const char *Name;
        bool Active, FormShown, ButtonShown, Fade;
        bool Starts;
    };
    const Case cases[] = {
        {"everything on", true, true, true, true, true},
        {"application inactive", false, true, true, true, false},
        {"form hidden", true, false, true, true, false},
        {"button hidden", true, true, false, true, false},
        {"fade off", true, true, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        CButton &b = DialogButton();
        // A fade stopped at step 4.
        Enter(b);
        // Four ticks leave TimeProg at 4 and the face part way from DialogLeave to DialogEnter.
        for (int i = 0; i < 4; ++i)
            b.FadeTick();
        SetApplicationActive(c.Active);
        Form->setVisible(c.FormShown);
        b.setVisible(c.ButtonShown);
        b.Animations().SetFadeAnimation(c.Fade);

        // Only the first case restarts the fade, which resets TimeProg to 0. Every other case
        // leaves the stopped step in place.
        b.SetState(CButtonState::mbsDown);
        EXPECT_EQ(b.Animations().TimeProg, c.Starts ? 0 : 4);
        if (!c.Starts && c.Fade) {
            // The colours mix with the step where the last fade stopped.
            Form->show();
            b.show();
            // Step 4 is weight 4 × 25 = 100. The mix runs from the last target, DialogEnter, to
            // the new one, DialogDown.
            EXPECT_EQ(Face(b), MixColors(DialogEnter, DialogDown, 100));
        }
        // The form and the application state are shared by all cases, so they are restored before
        // the next case.
        SetApplicationActive(true);
        Form->show();
    }
}

TEST_F(ButtonTest, AFadeSpeedBelowOneDoesNotDivideByZero)
{
    CButton &b = DialogButton();
    // A speed of 0 must not divide. The first tick stops the timer at once.
    b.Animations().SetFASpeed(0);
    Enter(b);
    b.FadeTick();
    EXPECT_FALSE(b.FadeTimer().Enabled());
    // The single tick paints nothing beyond step 0.
    EXPECT_EQ(Face(b), DialogLeave); // step 0 of the fade
}

TEST_F(ButtonTest, PressAnimationAtDrawShrinksTheFaceAndBlocksBetweenSteps)
{
    CButton &b = NewButton(60, 40); // one pixel a step each way
    b.SetUseAccentColor(CAccentColor::acNone);
    // All three state colours are the same, so only the shrinking face, not its colour, tells the
    // steps apart.
    b.Colors().SetLeave(Rgb(200, 0, 0));
    b.Colors().SetDown(Rgb(200, 0, 0));
    b.Colors().SetEnter(Rgb(200, 0, 0));
    b.SetShowCaption(false);
    b.UnderLine().SetEnable(false);
    // With opaque corners, the face's corner pixels such as (3, 3) take the face colour, not the
    // surround.
    b.SetRoundTransparent(false);
    // The green control colour fills the margin the face leaves while it shrinks.
    b.SetColor(Rgb(0, 160, 0));
    b.Animations().SetPressAnimation(true);

    Mouse(b, QEvent::MouseButtonPress, Qt::LeftButton);
    // PAShrinkAmount 6 gives six steps, each waiting PADelay (2) before the next.
    EXPECT_EQ(Sleeps, std::vector<int>(6, 2));
    // ShX = ShY = 6: the face fills (3, 3, W - 3, H - 3) in a 3-pixel margin of Color.
    const QImage pressed = Shot(b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PixelAt(pressed, i, 20), Rgb(0, 160, 0));
        EXPECT_EQ(PixelAt(pressed, 59 - i, 20), Rgb(0, 160, 0));
        EXPECT_EQ(PixelAt(pressed, 30, i), Rgb(0, 160, 0));
        EXPECT_EQ(PixelAt(pressed, 30, 39 - i), Rgb(0, 160, 0));
    }
    // On a 60 × 40 button a 3-pixel margin leaves the face spanning columns 3 to 56 and rows 3 to
    // 36. These are its four corners and its centre.
    for (auto [x, y] : {std::pair{3, 3}, {56, 3}, {3, 36}, {56, 36}, {30, 20}})
        EXPECT_EQ(PixelAt(pressed, x, y), Rgb(200, 0, 0)) << x << "," << y;

    Mouse(b, QEvent::MouseButtonRelease, Qt::LeftButton);
    // The release runs six more steps back, and at rest the face fills the whole button, corners
    // included.
    EXPECT_EQ(Sleeps, std::vector<int>(12, 2));
    const QImage released = Shot(b);
    EXPECT_EQ(PixelAt(released, 0, 0), Rgb(200, 0, 0));
    EXPECT_EQ(PixelAt(released, 59, 39), Rgb(200, 0, 0));
}

TEST_F(ButtonTest, PressAnimationOfTheComponentShrinksItAboutTheCentreAndBack)
{
    CButton &b = NewButton();
    b.setGeometry(50, 60, 110, 40);
    b.Animations().SetPressAnimation(true);
    b.Animations().SetPAAnimateEngine(CButtonAnimateEngine::cbneComponent);

    Mouse(b, QEvent::MouseButtonPress, Qt::LeftButton);
    // Steps of 110 / 40 = 2 and 40 / 40 = 1 pixels, and one point of the
    // 12-point font; half a step moves the corner (Round: 1 and 0).
    EXPECT_EQ(b.geometry(), QRect(56, 60, 98, 34));
    EXPECT_EQ(b.Font().Size(), 6);
    EXPECT_EQ(Sleeps, std::vector<int>(6, 2));

    Mouse(b, QEvent::MouseButtonRelease, Qt::LeftButton);
    // The release reverses the six steps exactly, back to the stored geometry and font size.
    EXPECT_EQ(b.geometry(), QRect(50, 60, 110, 40));
    EXPECT_EQ(b.Font().Size(), 12);
    EXPECT_EQ(Sleeps, std::vector<int>(12, 2));
}

TEST_F(ButtonTest, OneStepOfTheUserPaintsOnce)
{
    // Focus changes below need the form to be the active window.
    ASSERT_TRUE(ActivateForm());
    KeyCatcher other(Form.get());
    struct Case {
        const char *Name;
        std::function<void(CButton &)> Arrange;
        std::function<void(CButton &)> Step;
    };
    const auto left = Qt::LeftButton;
    const Case cases[] = {
        // Taking the focus lights the button, the press turns it pressed.
        {"press, taking the focus", [&](CButton &) { other.setFocus(); },
         [&](CButton &b) {
             Mouse(b, QEvent::MouseButtonPress, left);
             EXPECT_TRUE(b.hasFocus());
         }},
        {"release", [&](CButton &b) { Mouse(b, QEvent::MouseButtonPress, left); },
         [&](CButton &b) { Mouse(b, QEvent::MouseButtonRelease, left); }},
        // Pressed and let go at once.
        {"Return", [](CButton &b) { b.setFocus(); }, [](CButton &b) { Key(b, Qt::Key_Return); }},
        // It also turns the underline off, which paints by itself.
        {"FlatComplete", [](CButton &) {}, [](CButton &b) { b.SetFlatComplete(true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        CButton &b = NewButton();
        c.Arrange(b);
        // The counter is attached after Arrange, so only the paints caused by Step are counted.
        TPaintCounter paints(b);
        c.Step(b);
        EXPECT_EQ(paints.Count, 1);
    }
}

TEST_F(ButtonTest, EachStepOfThePressAnimationPaintsOnce)
{
    ASSERT_TRUE(ActivateForm());
    const TPaintCounter *counter = nullptr;
    std::vector<int> paintsAtWaits;
    // Each wait of the animation records how many paints have happened so far. The counter pointer
    // is set before each event, since the lambda reads it.
    SetSleepHandler([&](int) { paintsAtWaits.push_back(counter->Count); });
    for (CButtonAnimateEngine engine : {CButtonAnimateEngine::cbneAtDraw, CButtonAnimateEngine::cbneComponent}) {
        SCOPED_TRACE(static_cast<int>(engine));
        CButton &b = NewButton();
        b.Animations().SetPressAnimation(true);
        b.Animations().SetPAAnimateEngine(engine);
        b.setFocus();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            TPaintCounter paints(b);
            counter = &paints;
            paintsAtWaits.clear();
            Mouse(b, type, Qt::LeftButton);
            // The new state, then one paint after each of the six waits.
            EXPECT_EQ(paintsAtWaits, (std::vector<int>{1, 2, 3, 4, 5, 6}));
            // One paint for the new state, plus one after each of the six waits.
            EXPECT_EQ(paints.Count, 7);
        }
    }
}

TEST_F(ButtonTest, GrayOfAveragesTheChannels)
{
    // Integer average of the three channels: (255 + 0 + 0) / 3 = 85, and (10 + 20 + 31) / 3 = 61 /
    // 3 = 20.
    EXPECT_EQ(GrayButton::GrayOf(clWhite), clWhite);
    EXPECT_EQ(GrayButton::GrayOf(Rgb(255, 0, 0)), Rgb(85, 85, 85));
    EXPECT_EQ(GrayButton::GrayOf(Rgb(10, 20, 31)), Rgb(20, 20, 20));
    EXPECT_EQ(GrayButton::GrayOf(clBtnFace), Rgb(240, 240, 240)); // resolved first
}

TEST_F(ButtonTest, PicturesAreCopiedAndRepaint)
{
    CButton &b = DialogButton();
    b.SetShowCaption(false);
    // The caption is hidden, so the sampled pixel shows only the face, before and after the
    // picture is set.
    const TColor before = PixelAt(Shot(b), 88, 24);
    TPicture picture;
    auto bitmap = std::make_unique<TBitmap>(20, 20);
    bitmap->Canvas().Brush.SetColor(Rgb(0, 200, 0));
    bitmap->Canvas().FillRect(TRect(0, 0, 20, 20));
    picture.SetGraphic(std::move(bitmap));
    b.SetBPicture(picture);
    EXPECT_NE(b.BPicture().Graphic(), picture.Graphic()); // a copy
    EXPECT_TRUE(b.BPicture().Graphic()->Transparent());   // marked by the paint
    EXPECT_EQ(PixelAt(Shot(b), 88, 24), Rgb(0, 200, 0));
    // The pixel really changed, so the green comes from the picture and not from the face.
    EXPECT_NE(before, Rgb(0, 200, 0));
}

TEST_F(ButtonTest, TabMovesTheFocusAndTheHighlightAlongTheButtons)
{
    // Focus events need the form to be the active window.
    ASSERT_TRUE(ActivateForm());
    CButton &first = NewButton();
    CButton &second = NewButton();
    CButton &skipped = NewButton();
    // Without TabStop the button keeps only click focus, so Tab passes over it.
    skipped.SetTabStop(false);
    CButton &third = NewButton();
    first.setFocus();
    ASSERT_TRUE(first.hasFocus());
    // Taking the focus lights the button (mbsEnter), and losing it returns it to mbsLeave.
    EXPECT_EQ(first.State(), CButtonState::mbsEnter);

    Key(first, Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_TRUE(second.hasFocus());
    EXPECT_EQ(first.State(), CButtonState::mbsLeave);
    EXPECT_EQ(second.State(), CButtonState::mbsEnter);
    // The second Tab skips the button that is not a tab stop and lands on third, and the skipped
    // button stays unlit.
    Key(second, Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_TRUE(third.hasFocus());
    EXPECT_EQ(skipped.State(), CButtonState::mbsLeave);
}
