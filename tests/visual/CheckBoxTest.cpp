/*
 * Tests the check box by driving a ProbeCheckBox with synthetic mouse, key and focus events, and
 * steps its animation by hand with AnimationTick. Each test then checks State, the OnChange and
 * OnClick calls, and pixels grabbed from the maroon host widget. The fixture empties the registry
 * store so that accent defaults stand. It configures the box as a 393 × 57 settings option with a
 * 25 × 25 box and a 3-pixel frame, which InBox and OnFrame describe. ProbeCheckBox records the
 * inner rectangle and pen width each paint hands to DrawMark. Colours are compared as hex strings
 * so that failures print readably.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pack/ColorUtils.h"
#include "pack/visual/CheckBox.h"
#include "platform/Registry.h"
#include "tests/support/Colours.h"
#include "ButtonFixture.h"

using namespace Ferrow;
using ButtonTesting::PixelAt;

namespace {

std::string Hex(TColor c)
{
    char text[16];
    // Masks to the low 24 bits, so any high byte of the colour is ignored, and prints six
    // uppercase hex digits.
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c) & 0xFFFFFF);
    return text;
}

// Matches the host's palette colour, which shows around the box.
constexpr TColor Maroon = Rgb(128, 0, 0);
constexpr TColor Mark = Rgb(255, 0, 0); // a mark colour no box colour comes near
// The same value the fixture sets as the checked colour and the preset colour.
constexpr TColor CheckedFill = 12940567;   // 23, 117, 197
// The same value the fixture sets as the border's Leave colour.
constexpr TColor LeaveFrame = 9013638;     // 134, 137, 137

// Records what the mark step is given, then draws the mark as usual.
class ProbeCheckBox : public CCheckBox {
public:
    using CCheckBox::CCheckBox;
    // The inner rectangle handed to the last DrawMark call.
    TRect Inner;
    int PenWidth = 0;
    // When set, DrawMark throws after recording, to test a paint that fails part way.
    bool Throw = false;

protected:
    void DrawMark(TCanvas &Canvas, const TRect &AInner) override
    {
        // Recorded before any throw, so the values stay readable even when the mark fails.
        Inner = AInner;
        PenWidth = Canvas.Pen.Width();
        if (Throw)
            throw std::runtime_error("mark failed");
        CCheckBox::DrawMark(Canvas, AInner);
    }
};

// The settings dialog's options: a 393 x 57 check box with the values its
// four check boxes share, on a maroon form.
class CheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No accent colour in the registry: the defaults stand.
        SetRegistryStore(std::make_shared<TRegistryMemoryStore>());
        AccentReadTime = 0;
        Host.resize(450, 70);
        // Without auto-fill the host's palette would not be painted, and grabs would not show the
        // maroon surround.
        Host.setAutoFillBackground(true);
        Host.setPalette(QPalette(QColor(128, 0, 0)));
        // The host parent owns the box, so there is no separate delete.
        Box = new ProbeCheckBox(&Host);
        ConfigureAsSettingsOption(*Box);
    }
    void TearDown() override
    {
        SetRegistryStore(nullptr);
        AccentReadTime = 0;
    }

    // Sets every property explicitly rather than relying on defaults, then paints once, so that
    // Inner and PenWidth hold values before any test step.
    static void ConfigureAsSettingsOption(CCheckBox &box)
    {
        box.setGeometry(0, 0, 393, 57);
        box.SetTabStop(true);
        box.SetColor(clWhite);
        box.SetAllignment(TAlignment::taLeftJustify);
        box.Font.SetName("Segoe UI");
        box.Font.SetHeight(-19);
        box.Font.SetColor(clWhite);
        // ccpNone stops a preset from overwriting these values at the next paint.
        box.Presets().SetKind(CCheckBoxPresets::ccpNone);
        box.Presets().SetColor(12940567);
        box.Presets().SetPenColorAuto(true);
        box.SetTrueTransparency(true);
        // acNone keeps the accent from replacing the checked colours below.
        box.SetAccentColor(CAccentColor::acNone);
        box.Animation().SetEnable(true);
        box.Animation().SetInterval(1);
        box.Animation().SetStep(4);
        box.Options().SetDrawStyle(CCheckBoxDrawMode::cdmDetalied);
        box.Options().SetRoundness(0);
        box.Options().SetWidth(3);
        box.SetAllowGrayed(false);
        box.BoxSize().SetEnableProportional(true);
        box.BoxSize().SetHorizontal(25);
        box.BoxSize().SetVertical(25);
        box.Colors().SetAutomaticFontColor(true);
        box.Colors().SetLeave(16250866);
        box.Colors().SetEnter(15658729);
        box.Colors().SetDown(15066593);
        box.Colors().SetChecked(12940567);
        box.Colors().SetCheckIndicator(clWhite);
        box.Colors().SetTransparentCenter(true);
        box.ColorsBorder().SetLeave(9013638);
        box.ColorsBorder().SetEnter(9013638);
        box.ColorsBorder().SetDown(12434873);
        box.ColorsBorder().SetChecked(12940567);
        box.SelfRedraw();
    }

    // Grabs the host rather than the box, so the background around and behind the box is included.
    QImage Shot() { return Host.grab().toImage(); }

    // The default point (10, 28) lies inside the box. Releases carry no held button, matching Qt.
    void Mouse(QEvent::Type type, QPoint at = QPoint(10, 28), Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, at, Box->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(Box, &event);
    }
    void ClickBox()
    {
        Mouse(QEvent::MouseButtonPress);
        Mouse(QEvent::MouseButtonRelease);
    }
    void Key(int key, const QString &text)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(Box, &event);
    }
    void TickToRest()
    {
        // Capped at 100 ticks, so a box whose animation never ends cannot hang the test.
        for (int i = 0; i < 100 && Box->AnimationRunning(); ++i)
            Box->AnimationTick();
    }

    QWidget Host;
    ProbeCheckBox *Box = nullptr;
};

// The box of the settings option covers columns 2..28 and rows 15..41 (the
// 3-pixel frame reaches one pixel beyond the 25 x 25 box at 3, 16).
bool InBox(int x, int y)
{
    return x >= 2 && x <= 28 && y >= 15 && y <= 41;
}
bool OnFrame(int x, int y)
{
    // The frame is 3 pixels on each side: columns 2–4 and 26–28, rows 15–17 and 39–41.
    return InBox(x, y) && (x <= 4 || x >= 26 || y <= 17 || y >= 39);
}

} // namespace

TEST_F(CheckBoxTest, DefaultsAfterCreate)
{
    CCheckBox box;
    EXPECT_EQ(box.Text(), "Checkbox");
    EXPECT_EQ(box.Allignment(), TAlignment::taLeftJustify);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(box.State(), TCheckBoxState::cbUnchecked);
    EXPECT_FALSE(box.AllowGrayed());
    EXPECT_TRUE(box.TrueTransparency());
    EXPECT_EQ(box.AccentColor(), CAccentColor::acAccentAdjust);
    EXPECT_TRUE(box.TabStop());
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(box.ParentColor());
    EXPECT_EQ(box.MouseState(), CCheckBoxState::csLeave);
    EXPECT_EQ(box.Prog(), 100);
    EXPECT_FALSE(box.AnimationRunning());
    // 125 × 35, before the fixture resizes anything.
    EXPECT_EQ(box.size(), QSize(125, 35));
    EXPECT_EQ(box.Version(), "1.4");

    EXPECT_TRUE(box.Animation().Enable());
    EXPECT_EQ(box.Animation().Interval(), 1);
    EXPECT_EQ(box.Animation().Step(), 4);
    EXPECT_EQ(box.Presets().Kind(), CCheckBoxPresets::ccpNone);
    EXPECT_EQ(box.Presets().Color(), 12940567);
    EXPECT_TRUE(box.Presets().PenColorAuto());
    EXPECT_EQ(box.Options().Roundness(), 5);
    EXPECT_EQ(box.Options().Width(), 3);
    EXPECT_EQ(box.Options().DrawStyle(), CCheckBoxDrawMode::cdmFluent);
    EXPECT_EQ(box.BoxSize().Horizontal(), 16);
    EXPECT_EQ(box.BoxSize().Vertical(), 16);
    EXPECT_TRUE(box.BoxSize().EnableProportional());

    EXPECT_TRUE(box.Colors().AutomaticFontColor());
    EXPECT_EQ(box.Colors().Leave(), 16250866);
    EXPECT_EQ(box.Colors().Enter(), 15658729);
    EXPECT_EQ(box.Colors().Down(), 15066593);
    EXPECT_EQ(box.Colors().CheckIndicator(), clWhite);
    EXPECT_TRUE(box.Colors().TransparentCenter());
    EXPECT_EQ(box.ColorsBorder().Enter(), 9013638);
    EXPECT_EQ(box.ColorsBorder().Leave(), 9013638);
    EXPECT_EQ(box.ColorsBorder().Down(), 12434873);
    // The adjusted accent replaces the checked colours at once.
    EXPECT_EQ(box.Colors().Checked(), AccentColorAdjusted);
    EXPECT_EQ(box.ColorsBorder().Checked(), AccentColorAdjusted);
    // With an empty registry the adjusted accent equals the default accent colour.
    EXPECT_EQ(AccentColorAdjusted, DefaultAccentColor);
}

TEST_F(CheckBoxTest, ClickTogglesWithOneChangeBeforeOnClickAndAnimates)
{
    std::vector<std::string> events;
    Box->OnChange = [&](CCheckBox &sender, TCheckBoxState state) {
        EXPECT_EQ(&sender, Box);
        events.push_back(state == TCheckBoxState::cbChecked ? "change checked" : "change unchecked");
    };
    Box->OnClick = [&](CCheckBox &) { events.push_back("click"); };

    // A click first sets the state, which fires OnChange, and then fires OnClick. The animation
    // restarts from Prog 0.
    ClickBox();
    EXPECT_EQ(events, (std::vector<std::string>{"change checked", "click"}));
    EXPECT_TRUE(Box->Checked());
    EXPECT_EQ(Box->Prog(), 0);
    EXPECT_TRUE(Box->AnimationRunning());

    ClickBox();
    EXPECT_EQ(Box->State(), TCheckBoxState::cbUnchecked);
    EXPECT_FALSE(Box->Checked());
    // Two events per click, so the second click adds exactly two.
    EXPECT_EQ(events.size(), 4u);

    // A release away from the control is no click, nor is the second press
    // of a double click.
    Mouse(QEvent::MouseButtonPress);
    // x 500 lies beyond the 393-pixel width, so the press and release make no click.
    Mouse(QEvent::MouseButtonRelease, QPoint(500, 28));
    // The double-click press and its release add nothing either.
    Mouse(QEvent::MouseButtonDblClick);
    Mouse(QEvent::MouseButtonRelease);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(CheckBoxTest, StateCycleWithAndWithoutGrayedByMouseAndEnter)
{
    using enum TCheckBoxState;
    struct Input {
        const char *Name;
        std::function<void()> Activate;
    };
    // Keypad Enter is sent here without KeypadModifier and still toggles.
    const std::vector<Input> inputs = {
        {"mouse", [&] { ClickBox(); }},
        {"Return", [&] { Key(Qt::Key_Return, "\r"); }},
        {"keypad Enter", [&] { Key(Qt::Key_Enter, "\r"); }},
    };
    for (const Input &input : inputs) {
        SCOPED_TRACE(input.Name);
        std::vector<TCheckBoxState> changes;
        Box->OnChange = [&](CCheckBox &, TCheckBoxState state) { changes.push_back(state); };

        // With AllowGrayed on, the cycle runs unchecked → grayed → checked → unchecked.
        Box->SetAllowGrayed(true);
        Box->SetChecked(false);
        for (int i = 0; i < 3; ++i)
            input.Activate();
        EXPECT_EQ(changes, (std::vector{cbGrayed, cbChecked, cbUnchecked}));

        // A grayed box toggled without the grayed cycle becomes unchecked.
        Box->SetAllowGrayed(false);
        // Fires one change that is cleared next. From grayed without the grayed cycle, the box
        // goes unchecked, then checked.
        Box->SetState(cbGrayed);
        changes.clear();
        input.Activate();
        input.Activate();
        EXPECT_EQ(changes, (std::vector{cbUnchecked, cbChecked}));
    }

    // No other key changes the state.
    Box->SetChecked(false);
    // Space does not toggle, unlike the usual check-box key.
    Key(Qt::Key_Space, " ");
    Key(Qt::Key_A, "a");
    EXPECT_EQ(Box->State(), cbUnchecked);
}

TEST_F(CheckBoxTest, CheckedIsSilentStateFiresAndNeitherAnimates)
{
    int changes = 0;
    Box->OnChange = [&](CCheckBox &, TCheckBoxState) { ++changes; };
    // SetChecked changes the state without OnChange. SetState below does fire it.
    Box->SetChecked(true);
    EXPECT_EQ(Box->State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(changes, 0);

    Box->SetState(TCheckBoxState::cbGrayed);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Box->Checked());
    // Neither setter starts the animation, so Prog stays at its resting 100.
    EXPECT_EQ(Box->Prog(), 100);
    EXPECT_FALSE(Box->AnimationRunning());

    // Without the animation a click shows the final mark at once.
    Box->Animation().SetEnable(false);
    // With the animation disabled, the click leaves Prog at 100 and starts no timer.
    ClickBox();
    EXPECT_EQ(Box->State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(Box->Prog(), 100);
    EXPECT_FALSE(Box->AnimationRunning());
}

TEST_F(CheckBoxTest, AnimationTicksReachOneHundredAndStopTheirTimer)
{
    struct Case {
        int Step;
        std::vector<int> Progress;
    };
    std::vector<int> byFours;
    // 4, 8, … 100: 25 values, one per tick.
    for (int p = 4; p <= 100; p += 4)
        byFours.push_back(p);
    const std::vector<Case> cases = {
        {4, byFours},              // 25 ticks
        {30, {30, 60, 90, 100}},   // the last tick stops at 100
        {0, {100}},                // a step that never advances ends at once
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Step);
        // The step is set before the click, so the animation that the click starts uses it.
        Box->Animation().SetStep(c.Step);
        ClickBox();
        ASSERT_EQ(Box->Prog(), 0);
        std::vector<int> seen;
        while (Box->AnimationRunning()) {
            Box->AnimationTick();
            seen.push_back(Box->Prog());
            // A bound in case a step never reaches 100.
            ASSERT_LE(seen.size(), 50u);
        }
        EXPECT_EQ(seen, c.Progress);
    }
}

TEST_F(CheckBoxTest, TheTimerRunsTheAnimationAtTheDesktopClock)
{
    // A 1 ms period ticks every 16 ms: 25 ticks take 0.4 s.
    TTimerTestClock clock;
    ClickBox();
    // Ten ticks of step 4 give 40.
    clock.Advance(10 * TTimer::ClassicResolutionMs);
    EXPECT_EQ(Box->Prog(), 40);
    EXPECT_TRUE(Box->AnimationRunning());
    // Fifteen more make 25 ticks, which reach 100 and stop the timer.
    clock.Advance(15 * TTimer::ClassicResolutionMs);
    EXPECT_EQ(Box->Prog(), 100);
    EXPECT_FALSE(Box->AnimationRunning());

    // A new interval takes effect at the next change.
    Box->Animation().SetInterval(40);
    ClickBox();
    // At the new 40 ms interval, 400 ms is 10 ticks of 4, which gives 40 again.
    clock.Advance(400);
    EXPECT_EQ(Box->Prog(), 40);
}

TEST_F(CheckBoxTest, LookFollowsPointerAndFocus)
{
    using enum CCheckBoxState;
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(Box, &enter);
    EXPECT_EQ(Box->MouseState(), csEnter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Box, &leave);
    EXPECT_EQ(Box->MouseState(), csLeave);

    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Box, &focusIn);
    EXPECT_EQ(Box->MouseState(), csEnter);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Box, &focusOut);
    EXPECT_EQ(Box->MouseState(), csLeave);

    // Any button pressed shows the pressed look; its release, the hover look.
    Mouse(QEvent::MouseButtonPress, QPoint(10, 28), Qt::RightButton);
    EXPECT_EQ(Box->MouseState(), csDown);
    // The pressed frame colour: 185, 189, 189.
    EXPECT_EQ(Hex(PixelAt(Shot(), 3, 28)), Hex(12434873));
    Mouse(QEvent::MouseButtonRelease, QPoint(10, 28), Qt::RightButton);
    EXPECT_EQ(Box->MouseState(), csEnter);
    EXPECT_EQ(Box->State(), TCheckBoxState::cbUnchecked) << "only the left button clicks";
}

TEST_F(CheckBoxTest, SettingsOptionGeometry)
{
    // The box sits at (3, 16) and is 25 wide. Half the 3-pixel pen is 1, so the inner square is (3
    // + 1, 16 + 1, 3 + 25 − 1, 16 + 25 − 1).
    EXPECT_EQ(Box->Inner, TRect(4, 17, 27, 40));
    EXPECT_EQ(Box->PenWidth, 3);

    // Unchecked at rest: the 3-pixel frame around the box at (3, 16), 25 x 25,
    // filled with the control's colour; the form's maroon just outside.
    const QImage shot = Shot();
    for (int y = 13; y <= 43; ++y) {
        for (int x = 0; x <= 30; ++x) {
            // Skips the box's interior. The frame must show the Leave frame colour and everything
            // around it maroon.
            if (!InBox(x, y) || OnFrame(x, y)) {
                EXPECT_EQ(Hex(PixelAt(shot, x, y)), Hex(InBox(x, y) ? LeaveFrame : Maroon)) << x << "," << y;
            }
        }
    }
    // Just inside the frame, the centre shows the white control colour.
    EXPECT_EQ(Hex(PixelAt(shot, 5, 28)), Hex(clWhite));
}

TEST_F(CheckBoxTest, BoxPlacementByAlignment)
{
    TCanvas measure;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    measure.SetImage(&scratch);
    measure.Font.Assign(Box->Font);
    // The caption is measured with the box's own font, as the centred layout needs it.
    const int captionWidth = measure.TextWidth(Box->Text());

    struct Case {
        TAlignment Align;
        int BoxX;
    };
    // Left puts the box at x 3 and right at 393 − 25 − 3 = 365. Centre places the box and caption
    // together at the middle of the width.
    for (const Case &c : {Case{TAlignment::taLeftJustify, 3}, Case{TAlignment::taRightJustify, 393 - 25 - 3},
                          Case{TAlignment::taCenter, 393 / 2 - (captionWidth + 25) / 2}}) {
        Box->SetAllignment(c.Align);
        // The inner rectangle sits 1 pixel inside the box on every side, half the 3-pixel pen.
        EXPECT_EQ(Box->Inner, TRect(c.BoxX + 1, 17, c.BoxX + 24, 40)) << static_cast<int>(c.Align);
    }
}

TEST_F(CheckBoxTest, CheckedMinimalBoxAtRestIsFillAndFrameOnly)
{
    constexpr TColor frame = Rgb(200, 30, 30);
    Box->Options().SetDrawStyle(CCheckBoxDrawMode::cdmMinimal);
    Box->ColorsBorder().SetChecked(frame);
    Box->SetChecked(true);

    const QImage shot = Shot();
    // Checks the whole 27 × 27 area: frame pixels take the frame colour and the rest the fill, so
    // no mark shows at rest.
    for (int y = 15; y <= 41; ++y)
        for (int x = 2; x <= 28; ++x)
            EXPECT_EQ(Hex(PixelAt(shot, x, y)), Hex(OnFrame(x, y) ? frame : CheckedFill)) << x << "," << y;
}

TEST_F(CheckBoxTest, TickAtAQuarterShowsHalfItsFirstStroke)
{
    // The tick of the inner square (4, 17, 27, 40) runs from a (6, 28) to
    // b (11, 33) and on to c (24, 20); a quarter of the way in, its first
    // stroke has reached (8, 30).
    Box->Colors().SetCheckIndicator(Mark);
    // A step of 25 makes a single tick bring Prog to 25.
    Box->Animation().SetStep(25);
    ClickBox();
    Box->AnimationTick();
    ASSERT_EQ(Box->Prog(), 25);

    const QImage shot = Shot();
    // The first stroke runs 5 pixels from a to b, so half of it ends near (8, 30). (10, 32) and
    // everything beyond stay unmarked.
    for (auto [x, y] : {std::pair{6, 28}, {7, 29}, {8, 30}})
        EXPECT_EQ(Hex(PixelAt(shot, x, y)), Hex(Mark)) << x << "," << y;
    // Nothing of the rest of the first stroke, nothing of the second.
    for (auto [x, y] : {std::pair{10, 32}, {11, 33}, {14, 30}, {17, 27}, {20, 24}, {24, 20}})
        EXPECT_NE(Hex(PixelAt(shot, x, y)), Hex(Mark)) << x << "," << y;

    // After the animation ends, both strokes are drawn in full.
    TickToRest();
    const QImage done = Shot();
    for (auto [x, y] : {std::pair{6, 28}, {11, 33}, {17, 27}, {24, 20}})
        EXPECT_EQ(Hex(PixelAt(done, x, y)), Hex(Mark)) << x << "," << y;
}

TEST_F(CheckBoxTest, UncheckedDetailedBoxShowsACrossInTheLeaveFrameColour)
{
    constexpr TColor leave = Rgb(10, 160, 20);
    Box->ColorsBorder().SetLeave(leave);
    // Repaint so the new border colour is used.
    Box->SelfRedraw();

    // The cross of (4, 17, 27, 40): (7, 20) to (24, 35), and (7, 35) to (23, 20).
    const QImage shot = Shot();
    // Points along both diagonals of the cross.
    for (auto [x, y] : {std::pair{7, 20}, {15, 27}, {23, 34}, {7, 35}, {23, 20}})
        EXPECT_EQ(Hex(PixelAt(shot, x, y)), Hex(leave)) << x << "," << y;
    // Between the arms the centre shows the white control colour.
    for (auto [x, y] : {std::pair{15, 21}, {15, 34}, {8, 28}, {22, 28}})
        EXPECT_EQ(Hex(PixelAt(shot, x, y)), Hex(clWhite)) << x << "," << y;
}

TEST_F(CheckBoxTest, DisabledCheckedBoxIsGreyAndItsMarkKeepsItsColour)
{
    Box->Colors().SetCheckIndicator(Mark);
    Box->SetChecked(true);
    Box->setEnabled(false);

    // 23, 117, 197 in grey: (23 + 117 + 197) div 3 = 112 in every channel.
    constexpr TColor grey = Rgb(112, 112, 112);
    const QImage shot = Shot();
    // Both frame and fill are greyed from the checked colour.
    EXPECT_EQ(Hex(PixelAt(shot, 3, 28)), Hex(grey)) << "frame";
    EXPECT_EQ(Hex(PixelAt(shot, 20, 36)), Hex(grey)) << "fill";
    // The mark's own colour is not greyed.
    for (auto [x, y] : {std::pair{6, 28}, {11, 33}, {24, 20}})
        EXPECT_EQ(Hex(PixelAt(shot, x, y)), Hex(Mark)) << x << "," << y;
}

TEST_F(CheckBoxTest, FadeRunsFromTheRestingColoursToExactlyTheNewOnes)
{
    Box->Animation().SetStep(50);
    // The press paints the unchecked pressed look at rest; the release
    // checks the box and shows the hover look.
    ClickBox();
    // PrevBrush holds the fill the fade starts from, which is shown at P = 0.
    const TColor before = Box->PrevBrush();
    EXPECT_EQ(Hex(PixelAt(Shot(), 20, 36)), Hex(before)) << "P = 0 shows the old fill";

    Box->AnimationTick();
    const TColor now = ShiftColorLight(CheckedFill, -15); // the hover look of a checked box
    // At P = 50 the mix weight is 50% of 255, which truncates to 127.
    EXPECT_EQ(Hex(PixelAt(Shot(), 20, 36)), Hex(MixColors(before, now, 127)));

    Box->AnimationTick();
    EXPECT_EQ(Box->Prog(), 100);
    EXPECT_EQ(Hex(PixelAt(Shot(), 20, 36)), Hex(now));
    // At the end PrevBrush takes the new fill, so the next fade starts from it.
    EXPECT_EQ(Box->PrevBrush(), now);
}

TEST_F(CheckBoxTest, TrueTransparencyPaintsOnlyTheBoxAndTheCaptionGlyphs)
{
    // A patterned form, so that any painted background would show.
    QImage pattern(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixel(x, y, qRgb(x * 30, y * 30, (x ^ y) * 30));
    QPalette palette;
    palette.setBrush(QPalette::Window, QBrush(pattern));
    Host.setPalette(palette);
    Box->SetChecked(true);

    TCanvas measure;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    measure.SetImage(&scratch);
    measure.Font.Assign(Box->Font);
    const TSize extent = measure.TextExtent(Box->Text());
    const int textX = 3 + 25 + 7; // a 14-point font puts the caption 7 pixels beyond the box
    const int textY = 16 + 10 - extent.cy / 2;
    const QRect caption(textX, textY, extent.cx, extent.cy);

    // Grabs with the box hidden and then shown. Only pixels the box paints differ between the two.
    Box->hide();
    const QImage without = Shot();
    Box->show();
    const QImage with = Shot();

    int boxChanged = 0, captionChanged = 0, captionKept = 0;
    for (int y = 0; y < Host.height(); ++y) {
        for (int x = 0; x < Host.width(); ++x) {
            const bool changed = with.pixel(x, y) != without.pixel(x, y);
            if (InBox(x, y))
                boxChanged += changed;
            else if (caption.contains(x, y))
                (changed ? captionChanged : captionKept) += 1;
            else
                EXPECT_FALSE(changed) << x << "," << y;
        }
    }
    // All 27 × 27 = 729 pixels of the box area change.
    EXPECT_EQ(boxChanged, 27 * 27);
    EXPECT_GT(captionChanged, 50) << "the glyphs are written";
    EXPECT_GT(captionKept, captionChanged) << "but not their cell's background";

    // Without it the whole control is painted in its own colour.
    Box->SetTrueTransparency(false);
    // With TrueTransparency off, even (300, 5), far from box and caption, shows the control
    // colour.
    Box->SelfRedraw();
    EXPECT_EQ(Hex(PixelAt(Shot(), 300, 5)), Hex(clWhite));
}

TEST_F(CheckBoxTest, PresetsTakeHoldAtTheNextPaint)
{
    using enum CCheckBoxDrawMode;
    struct Case {
        CCheckBoxPresets Kind;
        int Box, FontSize, Roundness, Width;
        CCheckBoxDrawMode Style;
    };
    for (const Case &c : {Case{CCheckBoxPresets::ccpDefault, 16, 10, 5, 3, cdmFluent},
                          Case{CCheckBoxPresets::ccpFluent, 20, 12, 6, 3, cdmFluent},
                          Case{CCheckBoxPresets::ccpMetro, 20, 10, 0, 3, cdmSharp},
                          Case{CCheckBoxPresets::ccpWin32, 16, 8, 2, 1, cdmWin32}}) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        // Values the preset is expected to reset: a black Enter colour, step 9 and a 40-pixel box.
        Box->Colors().SetEnter(clBlack);
        Box->Animation().SetStep(9);
        Box->BoxSize().SetHorizontal(40);
        Box->Presets().SetKind(c.Kind);
        // Setting Kind alone changes nothing. The preset is applied during the next paint.
        EXPECT_EQ(Box->Options().DrawStyle(), cdmDetalied) << "nothing changes before the paint";

        Box->SelfRedraw();
        EXPECT_EQ(Box->BoxSize().Horizontal(), c.Box);
        EXPECT_EQ(Box->BoxSize().Vertical(), c.Box);
        EXPECT_EQ(Box->Options().DrawStyle(), c.Style);
        EXPECT_EQ(Box->Options().Roundness(), c.Roundness);
        EXPECT_EQ(Box->Options().Width(), c.Width);
        EXPECT_EQ(Box->Font.Size(), c.FontSize);
        EXPECT_EQ(Box->Font.Name(), "Segoe UI");
        EXPECT_EQ(Box->Animation().Step(), 4);
        // With PenColorAuto set, the preset also restores the look colours.
        EXPECT_EQ(Box->Colors().Enter(), 15658729) << "PenColorAuto resets the look colours";
        EXPECT_EQ(Box->Colors().Checked(), 12940567);
        // That very paint drew the preset's box, at (Width, 28 - Box / 2).
        const int h = c.Width / 2, top = 28 - c.Box / 2;
        // Worked example for ccpFluent: Width 3 gives h 1, and top is 28 − 10 = 18, so Inner is
        // (4, 19, 22, 37).
        EXPECT_EQ(Box->Inner, TRect(c.Width + h, top + h, c.Width + c.Box - h, top + c.Box - h));

        // Back to no preset and the fixture's style before the next case.
        Box->Presets().SetKind(CCheckBoxPresets::ccpNone);
        Box->Options().SetDrawStyle(cdmDetalied);
    }
}

TEST_F(CheckBoxTest, AccentModesGiveTheCheckedFillAndFrame)
{
    auto store = std::make_shared<TRegistryMemoryStore>();
    // The high byte is set. Hex masks it off, so the comparison uses only the low 24 bits.
    store->Set(TRegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\DWM\\", "AccentColor", int32_t(0xFF3050A0));
    SetRegistryStore(store);
    AccentReadTime = 0;
    ReloadAccentColors();
    ASSERT_NE(AccentColorAdjusted, 0x3050A0) << "brightness 80 is lifted";

    struct Case {
        CAccentColor Mode;
        TColor Expected;
    };
    // The order matters: acNone comes after acAccentAdjust and so keeps that adjusted colour.
    for (const Case &c : {Case{CAccentColor::acAccent, 0x3050A0}, Case{CAccentColor::acAccentCustom, CustomAccentColor},
                          Case{CAccentColor::acAccentAdjust, AccentColorAdjusted},
                          Case{CAccentColor::acNone, AccentColorAdjusted}}) { // acNone keeps what was there
        Box->SetAccentColor(c.Mode);
        EXPECT_EQ(Hex(Box->Colors().Checked()), Hex(c.Expected)) << static_cast<int>(c.Mode);
        EXPECT_EQ(Hex(Box->ColorsBorder().Checked()), Hex(c.Expected)) << static_cast<int>(c.Mode);
    }
}

TEST_F(CheckBoxTest, FollowsItsParentsColourUntilGivenItsOwn)
{
    QWidget parent;
    parent.setPalette(QPalette(QColor(1, 2, 3)));
    auto *box = new CCheckBox(&parent);
    EXPECT_EQ(box->Color(), Rgb(1, 2, 3));
    // The fade's start colour also begins at the parent's colour.
    EXPECT_EQ(box->PrevBrush(), Rgb(1, 2, 3));

    parent.setPalette(QPalette(QColor(4, 5, 6)));
    EXPECT_EQ(box->Color(), Rgb(4, 5, 6));
    // The unchecked box's centre shows it.
    box->SetTrueTransparency(false);
    // (11, 17) lies in the centre of the 16-pixel default box, placed 3 pixels from the left.
    EXPECT_EQ(Hex(PixelAt(box->Face(), 3 + 8, 17)), Hex(Rgb(4, 5, 6)));

    // An explicit colour clears ParentColor, so later palette changes no longer reach the box.
    box->SetColor(clWhite);
    EXPECT_FALSE(box->ParentColor());
    parent.setPalette(QPalette(QColor(7, 8, 9)));
    EXPECT_EQ(box->Color(), clWhite);
}

TEST_F(CheckBoxTest, ProportionalBoxTakesTheLargerSideAfterInvalidate)
{
    Box->BoxSize().SetHorizontal(31);
    EXPECT_EQ(Box->BoxSize().Vertical(), 25) << "the sides only store";
    // Invalidate applies the proportional rule, and both sides take the larger value, 31.
    Box->Invalidate();
    EXPECT_EQ(Box->BoxSize().Vertical(), 31);
}

TEST_F(CheckBoxTest, AccessibleAsACheckBoxNamedByItsCaption)
{
    Box->SetText("Enable sound");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(Box);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::CheckBox);
    EXPECT_EQ(face->text(QAccessible::Name), "Enable sound");

    struct Case {
        TCheckBoxState State;
        bool Checked, Mixed;
    };
    for (const Case &c : {Case{TCheckBoxState::cbUnchecked, false, false}, Case{TCheckBoxState::cbChecked, true, false},
                          Case{TCheckBoxState::cbGrayed, false, true}}) {
        Box->SetState(c.State);
        const QAccessible::State state = face->state();
        EXPECT_TRUE(state.checkable);
        EXPECT_EQ(bool(state.checked), c.Checked);
        EXPECT_EQ(bool(state.checkStateMixed), c.Mixed);
    }

    // Toggling through it is a click.
    Box->SetState(TCheckBoxState::cbUnchecked);
    // The toggle action acts as a click: from unchecked, with AllowGrayed off, the box becomes
    // checked.
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Box->State(), TCheckBoxState::cbChecked);
}

TEST_F(CheckBoxTest, FailedMarkStillShowsTheBoxAndReachesTheCaller)
{
    Box->SetChecked(true);
    Box->Throw = true;
    Box->Colors().SetChecked(Rgb(0, 200, 0));
    // The exception from DrawMark reaches the caller of SelfRedraw.
    EXPECT_THROW(Box->SelfRedraw(), std::runtime_error);
    // The fill drawn before the mark failed remains in Face.
    EXPECT_EQ(Hex(PixelAt(Box->Face(), 20, 36)), Hex(Rgb(0, 200, 0)));
}

// Every draw style in every state, a quarter of the animation at a time and
// disabled at rest, on the settings dialog's maroon, written to
// checkbox-sheet.png in the build folder (twice the size) for a person to
// look at. Each animated change ends exactly on the look of a box put into
// that state directly.
TEST_F(CheckBoxTest, ContactSheetOfEveryStyleStateAndProgress)
{
    using enum TCheckBoxState;
    struct Style {
        CCheckBoxDrawMode Mode;
        const char *Name;
        int Roundness;
    };
    const std::vector<Style> styles = {
        {CCheckBoxDrawMode::cdmFluent, "cdmFluent", 6},     {CCheckBoxDrawMode::cdmSharp, "cdmSharp", 0},
        {CCheckBoxDrawMode::cdmMinimal, "cdmMinimal", 4},   {CCheckBoxDrawMode::cdmShape, "cdmShape", 6},
        {CCheckBoxDrawMode::cdmDetalied, "cdmDetalied", 0}, {CCheckBoxDrawMode::cdmWin32, "cdmWin32", 2},
    };
    struct State {
        // With AllowGrayed on, Return moves one step forward, so each Before is the state one step
        // earlier in the cycle.
        TCheckBoxState Value, Before; // Enter leads from Before to Value in the grayed cycle
        const char *Name;
    };
    const std::vector<State> states = {
        {cbUnchecked, cbChecked, "unchecked"}, {cbGrayed, cbUnchecked, "grayed"}, {cbChecked, cbGrayed, "checked"}};
    const QStringList columns = {"P 0", "P 25", "P 50", "P 75", "P 100", "disabled"};
    constexpr int cellW = 100, cellH = 57, labelW = 170;

    // 170 + 6 × 100 = 770 pixels wide, and 57 × (1 + 6 × 3) = 1083 high, with a header row.
    QImage sheet(labelW + cellW * int(columns.size()), cellH * int(1 + styles.size() * states.size()),
                 QImage::Format_RGB32);
    sheet.fill(QColor(60, 0, 0));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (int c = 0; c < columns.size(); ++c)
        painter.drawText(QRect(labelW + c * cellW, 0, cellW, cellH), Qt::AlignCenter, columns[c]);

    // The host shrinks to one cell, so each render fills exactly one cell.
    Host.resize(cellW, cellH);
    Box->setGeometry(0, 0, cellW, cellH);
    Box->SetText("Aa");
    Box->SetAllowGrayed(true);
    Box->Animation().SetStep(25);
    int row = 1;
    for (const Style &style : styles) {
        Box->Options().SetDrawStyle(style.Mode);
        Box->Options().SetRoundness(style.Roundness);
        for (const State &state : states) {
            SCOPED_TRACE(std::string(style.Name) + " " + state.Name);
            const int y = row++ * cellH;
            painter.drawText(QRect(8, y, labelW - 8, cellH), Qt::AlignVCenter, QString("%1 %2").arg(style.Name, state.Name));

            Box->SetState(state.Value);
            // The look of the state set directly, which the animated change must end on.
            const QImage atRest = Box->Face();
            Box->SetState(state.Before);
            Key(Qt::Key_Return, "\r");
            ASSERT_EQ(Box->State(), state.Value);
            // Each column is rendered before its tick: column 0 shows P 0, and four ticks of 25
            // bring the last column to P 100.
            for (int step = 0; step < 5; ++step) {
                Host.render(&painter, QPoint(labelW + step * cellW, y));
                if (step < 4)
                    Box->AnimationTick();
            }
            EXPECT_EQ(Box->Prog(), 100);
            // The whole face after the animation equals the one painted at rest.
            EXPECT_TRUE(Box->Face() == atRest);

            Box->setEnabled(false);
            Host.render(&painter, QPoint(labelW + 5 * cellW, y));
            Box->setEnabled(true);
        }
    }
    painter.end();
    // FastTransformation scales without smoothing, so each pixel becomes a sharp 2 × 2 block.
    const QImage large = sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_TRUE(large.save(QStringLiteral(TRISK_BUILD_DIR "/checkbox-sheet.png")));
}
