/*
 * Checks how CPanel paints, takes its colour and font, follows the system accent and reports mouse
 * events, all on the offscreen Qt platform. The fixture puts an in-memory registry store holding
 * an accent of 0xFF3050A0 in place of the real one and clears the accent cache time, so each test
 * reads that accent the first time it needs one. TearDown removes the store and clears the cache
 * again so no test sees another's store or cached accent. Painting tests grab the widget to an
 * image and compare single pixels by their RGB value.
 */
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "pack/visual/Panels.h"
#include "platform/Registry.h"
#include "tests/support/Colours.h"
#include "tests/support/PaintCounter.h"

using namespace Ferrow;

namespace {

QRgb Pixel(const QImage &image, int x, int y)
{
    // The mask drops the alpha byte, and the tests mask qRgb values the same way, so only red,
    // green and blue are compared.
    return image.pixel(x, y) & 0xFFFFFF;
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh accent read for every test, from a registry the test fills.
        FStore = std::make_shared<TRegistryMemoryStore>();
        // The tests expect 0x3050A0 from this entry, so the top byte never reaches the panel's
        // colour.
        FStore->Set(TRegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\DWM\\", "AccentColor",
                    int32_t(0xFF3050A0));
        SetRegistryStore(FStore);
        AccentReadTime = 0;
    }
    void TearDown() override
    {
        // Without this, later code would go on reading this fixture's store after FStore is
        // released.
        SetRegistryStore(nullptr);
        AccentReadTime = 0;
    }

    std::shared_ptr<TRegistryMemoryStore> FStore;
};

} // namespace

TEST_F(PanelTest, NewPanelIsFlatWithoutAccentAndKeepsItsColour)
{
    CPanel panel;
    EXPECT_EQ(panel.BevelInner(), TBevelCut::bvNone);
    EXPECT_EQ(panel.BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(panel.UseAccentColor(), CAccentColor::acNone);

    panel.SetColor(Rgb(10, 200, 30));
    panel.Invalidate();
    EXPECT_EQ(panel.Color(), Rgb(10, 200, 30));

    // Its own background, edge to edge: no bevel lines at the border.
    panel.SetParentBackground(false);
    panel.resize(20, 10);
    const QImage shot = panel.grab().toImage();
    // The four corners and the centre of the 20 by 10 panel; a bevel would show at the corners
    // first.
    for (auto [x, y] : {std::pair{0, 0}, {19, 9}, {0, 9}, {19, 0}, {10, 5}})
        EXPECT_EQ(Pixel(shot, x, y), qRgb(10, 200, 30) & 0xFFFFFF) << x << "," << y;
}

TEST_F(PanelTest, AccentModeTakesTheAccentAndLeavesItBehindWhenSwitchedOff)
{
    CPanel panel;
    panel.SetParentColor(true);
    panel.SetUseAccentColor(CAccentColor::acAccent);
    // Choosing an accent mode turns ParentColor off, even though it was set just before.
    EXPECT_FALSE(panel.ParentColor());
    EXPECT_EQ(panel.Color(), 0x3050A0);

    panel.SetUseAccentColor(CAccentColor::acNone);
    EXPECT_EQ(panel.Color(), 0x3050A0) << "nothing restores the former colour";
    EXPECT_FALSE(panel.ParentColor());

    // The adjusted mode follows the brightness band: 0x3050A0 has brightness 80.
    panel.SetUseAccentColor(CAccentColor::acAccentAdjust);
    EXPECT_EQ(panel.Color(), AccentColorAdjusted);
    EXPECT_NE(panel.Color(), 0x3050A0);
}

TEST_F(PanelTest, NoAccentKeepsParentColour)
{
    QWidget parent;
    parent.setPalette(QPalette(QColor(1, 2, 3)));
    // The parent widget owns the panel and deletes it.
    auto *panel = new CPanel(&parent);
    panel->SetParentColor(true);
    EXPECT_EQ(panel->Color(), Rgb(1, 2, 3));

    panel->SetUseAccentColor(CAccentColor::acNone);
    EXPECT_TRUE(panel->ParentColor());
    EXPECT_EQ(panel->Color(), Rgb(1, 2, 3));
}

TEST_F(PanelTest, ChildPanelsFollowTheirParentsColourAndFontUntilGivenTheirOwn)
{
    // The title strip: its buttons take the strip's icon font.
    CPanel parent;
    // Both children are owned by parent; following keeps the default ParentFont, own loses it once
    // its font height is set.
    auto *following = new CPanel(&parent);
    auto *own = new CPanel(&parent);
    following->SetParentColor(true);
    own->SetColor(Rgb(9, 9, 9));
    own->Font.SetHeight(16);
    EXPECT_TRUE(following->ParentFont());
    EXPECT_FALSE(own->ParentFont());

    parent.SetColor(Rgb(200, 0, 0));
    parent.Font.SetName("Segoe Fluent Icons");
    parent.Font.SetHeight(19);
    parent.Font.SetColor(clWhite);

    EXPECT_EQ(following->Color(), Rgb(200, 0, 0));
    EXPECT_TRUE(following->ParentColor());
    EXPECT_EQ(following->Font.Name(), "Segoe Fluent Icons");
    EXPECT_EQ(following->Font.Height(), 19);
    EXPECT_EQ(following->Font.Color(), clWhite);
    EXPECT_TRUE(following->ParentFont());

    EXPECT_EQ(own->Color(), Rgb(9, 9, 9));
    EXPECT_EQ(own->Font.Height(), 16);
    // own keeps the font name it had before, since it no longer copies the parent's font.
    EXPECT_EQ(own->Font.Name(), "Tahoma");
}

TEST_F(PanelTest, SameColourStartsNoRepaintAndAccentInvalidateSettles)
{
    CPanel panel;
    panel.resize(30, 20);
    panel.SetParentBackground(false);
    panel.show();
    QApplication::processEvents();
    TPaintCounter paints(panel);

    // Setting the colour it already has must not schedule a paint.
    panel.SetColor(panel.Color());
    QApplication::processEvents();
    EXPECT_EQ(paints.Count, 0);

    panel.SetColor(Rgb(1, 1, 1));
    QApplication::processEvents();
    EXPECT_EQ(paints.Count, 1);

    // The accent step sets the colour inside Invalidate; it must settle.
    panel.SetUseAccentColor(CAccentColor::acAccent);
    // Counted after the accent has been read once, so any further reads would come from the
    // Invalidate calls.
    const int reads = FStore->Reads();
    for (int i = 0; i < 3; ++i)
        panel.Invalidate();
    EXPECT_EQ(panel.Color(), 0x3050A0);
    EXPECT_EQ(FStore->Reads(), reads) << "within 30 seconds the registry is not read again";
}

TEST_F(PanelTest, OwnBackgroundOrTheParentsShowingThrough)
{
    QWidget parent;
    parent.resize(40, 20);
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(QColor(255, 0, 0)));
    auto *panel = new CPanel(&parent);
    panel->setGeometry(10, 0, 20, 20);
    panel->SetColor(Rgb(0, 0, 255));

    // Shown as the title strip's buttons are while the pointer is elsewhere.
    panel->SetParentBackground(true);
    // Parent x 20 is panel x 10, the middle of the panel's 20-pixel width, so this pixel belongs
    // to the panel.
    EXPECT_EQ(Pixel(parent.grab().toImage(), 20, 10), qRgb(255, 0, 0) & 0xFFFFFF);

    panel->SetParentBackground(false);
    EXPECT_EQ(Pixel(parent.grab().toImage(), 20, 10), qRgb(0, 0, 255) & 0xFFFFFF);
    // A panel that fills its own background tells Qt it paints every pixel.
    EXPECT_TRUE(panel->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(PanelTest, CaptionIsCentredInTheFontColour)
{
    CPanel panel;
    panel.resize(57, 31);
    panel.SetParentBackground(false);
    panel.SetColor(0);
    panel.Font.SetColor(clWhite);
    panel.Font.SetHeight(16);
    panel.Font.SetName("Segoe UI");
    panel.SetCaption("X");

    const QImage shot = panel.grab().toImage();
    // The box starts inverted so the first bright pixel sets all four edges; right stays -1 if
    // nothing is drawn.
    int left = shot.width(), right = -1, top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "the caption is drawn";
    // The centre of 57 by 31 is 28.5 by 15.5; the vertical tolerance is wider because glyph ascent
    // and descent are uneven.
    EXPECT_NEAR((left + right) / 2.0, 28, 2);
    EXPECT_NEAR((top + bottom) / 2.0, 15, 3);
}

TEST_F(PanelTest, MouseEventsReachTheCallbacks)
{
    CPanel panel;
    panel.resize(57, 31);
    std::vector<std::string> log;
    // Tag is set to 1 before any event is sent, so "enter" shows the callback got the panel
    // itself.
    panel.OnMouseEnter = [&](CPanel &sender) { log.push_back(sender.Tag == 1 ? "enter" : "?"); };
    panel.OnMouseLeave = [&](CPanel &) { log.push_back("leave"); };
    const auto name = [](TMouseButton b) { return std::string(b == TMouseButton::mbLeft ? "left" : "right"); };
    panel.OnMouseDown = [&](CPanel &, TMouseButton b, Qt::KeyboardModifiers, int x, int y) {
        log.push_back("down " + name(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    panel.OnMouseUp = [&](CPanel &, TMouseButton b, Qt::KeyboardModifiers, int, int) {
        log.push_back("up " + name(b));
    };
    panel.OnClick = [&](CPanel &) { log.push_back("click"); };
    panel.Tag = 1;

    auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF at) {
        QMouseEvent event(type, at, panel.mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
    };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&panel, &enter);
    send(QEvent::MouseButtonPress, Qt::LeftButton, {5, 6});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {5, 6});
    send(QEvent::MouseButtonPress, Qt::LeftButton, {5, 6});
    // x 80 lies past the panel's width of 57.
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {80, 6}); // released outside: no click
    send(QEvent::MouseButtonPress, Qt::RightButton, {1, 1});
    send(QEvent::MouseButtonRelease, Qt::RightButton, {1, 1}); // only the left button clicks
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);

    // "click" comes before "up left": the click callback runs before the mouse-up one for the same
    // release.
    const std::vector<std::string> expected{
        "enter", "down left 5,6", "click", "up left", "down left 5,6", "up left", "down right 1,1", "up right", "leave",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(PanelTest, AccentPanelFollowsANewSystemAccentOnlyOnceTheCacheHasExpired)
{
    // TDateTime counts days, so one second is 1/86400 of a day.
    constexpr TDateTime Second = 1.0 / 86400;
    TDateTime now = 46000.5;
    // SetAccentClock returns the clock it replaces; the destructor puts it back even when an
    // ASSERT leaves the test early.
    struct ClockScope {
        TAccentClock previous;
        ~ClockScope() { SetAccentClock(previous); }
    } clock{SetAccentClock([&] { return now; })};

    CPanel accent;
    accent.SetUseAccentColor(CAccentColor::acAccent);
    CPanel own;
    own.SetColor(Rgb(7, 8, 9));
    ASSERT_EQ(accent.Color(), 0x3050A0);

    // Only the stored value changes here; the panel still holds the earlier read.
    FStore->Set(TRegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\DWM\\", "AccentColor", int32_t(0xFF203040));
    const struct {
        int seconds;
        TColor expected;
    } steps[] = {{20, 0x3050A0}, {30, 0x3050A0}, {31, 0x203040}};
    for (const auto &step : steps) {
        now = 46000.5 + step.seconds * Second;
        accent.Invalidate();
        own.Invalidate();
        EXPECT_EQ(accent.Color(), step.expected) << step.seconds << " s";
        // A panel with its own colour is never moved to the accent, whatever the cache does.
        EXPECT_EQ(own.Color(), Rgb(7, 8, 9)) << step.seconds << " s";
    }
}
