// The title strip: its drawing, its buttons, moving and resizing the window,
// and the switch between windowed and full-screen mode.

#include "WindowFixture.h"

#include "app/SettingsTransfer.h"
#include "pack/visual/Image.h"
#include "pack/visual/Panels.h"
#include "platform/Bitmap.h"
#include "platform/IniFile.h"
#include "platform/QtColor.h"
#include "tests/support/Colours.h"

#include <QEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <functional>

namespace {

using Ferrow::CPanel;

void Send(QWidget *target, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    // Gives the event both a local and a global position.
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A left-button drag that starts on target at local and moves the pointer
// by delta in two steps before releasing it.
void Drag(QWidget *target, QPoint local, QPoint delta)
{
    // The moves carry the left button as held and the release carries none. A window that follows
    // the pointer moves by delta in total, first half of it, then the rest.
    const QPoint start = target->mapToGlobal(local);
    Send(target, QEvent::MouseButtonPress, local, start, Qt::LeftButton, Qt::LeftButton);
    Send(target, QEvent::MouseMove, local + delta / 2, start + delta / 2, Qt::NoButton, Qt::LeftButton);
    Send(target, QEvent::MouseMove, local + delta, start + delta, Qt::NoButton, Qt::LeftButton);
    Send(target, QEvent::MouseButtonRelease, local + delta, start + delta, Qt::LeftButton, Qt::NoButton);
}

void Enter(QWidget *target)
{
    // Sends the enter event at (5, 5) inside the target.
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(target->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(target, &event);
}

void Leave(QWidget *target)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(target, &event);
}

void ClickOn(QWidget *target)
{
    // Presses and releases at the centre, which counts as a click.
    const QPoint at(target->width() / 2, target->height() / 2);
    Send(target, QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton);
    Send(target, QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton);
}

QRgb At(const QImage &image, QPoint p)
{
    // Drops the alpha byte so colours compare as 0xRRGGBB.
    return image.pixel(p) & 0xFFFFFF;
}

// The strip lays black at alpha 200 over the background: 55 of 255 remain.
QRgb Darkened(QRgb c)
{
    // Integer division truncates: a channel of 200 becomes 200 * 55 / 255 = 43.
    const auto d = [](int v) { return v * 55 / 255; };
    return qRgb(d(qRed(c)), d(qGreen(c)), d(qBlue(c)));
}

QRect ScreenRect()
{
    // The primary screen's size at the origin, which is what full screen is expected to cover.
    return QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
}

class TitleBarTest : public WindowTest {
protected:
    // A background with two bright halves, so that the copy under the strip
    // can be told from the rest.
    void StartWithBackground()
    {
        // The left half is (200, 120, 40) and the right half (40, 180, 240). The picture is saved
        // over the default background before the window starts, so the window loads it.
        QImage picture(200, 100, QImage::Format_ARGB32);
        picture.fill(qRgb(200, 120, 40));
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x)
                picture.setPixel(x, y, qRgb(40, 180, 240));
        ASSERT_TRUE(picture.save(Scratch.filePath(QStringLiteral("Assets/background.png")), "PNG"));
        StartWindow();
    }

    void MoveOverBackground(int y)
    {
        // x = 400 is over the background, away from the board and the buttons.
        const QPoint at(400, y);
        Send(&Form->Background(), QEvent::MouseMove, at, Form->Background().mapToGlobal(at), Qt::NoButton,
             Qt::NoButton);
    }

    // The caption of the full-screen button, which changes with the mode.
    QString FullscreenGlyph() const { return Form->MenuBar().CPanel5->Caption(); }
};

} // namespace

TEST_F(TitleBarTest, StripShowsTheDarkenedBackgroundNameAndButtons)
{
    StartWithBackground();
    Form->MenuBar().FixUITimer();
    const QImage window = Form->grab().toImage();
    // The cached background is scaled to the window, so its pixels line up with the grabbed
    // window.
    const QImage &cache = Form->Background().Cached()->Image();
    ASSERT_EQ(cache.size(), Form->size());

    // Below the strip the background itself; in the strip the same pixels
    // darkened, also under the buttons while the pointer is elsewhere.
    for (QPoint p : {QPoint(5, 20), QPoint(300, 5), QPoint(700, 28), QPoint(1019 - 171 + 2, 2), QPoint(1017, 29)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_TRUE(Near(At(window, p), Darkened(At(cache, p)))) << std::hex << At(window, p);
    }
    // At y = 40, below the strip, the window shows the cache unchanged (tolerance 0).
    EXPECT_TRUE(Near(At(window, QPoint(300, 40)), At(cache, QPoint(300, 40)), 0));
    // The halves differ by more than 40, so a strip that copied the wrong place would fail.
    EXPECT_FALSE(Near(At(cache, QPoint(5, 20)), At(cache, QPoint(1000, 20)), 40)) << "the two halves differ";

    // The name in white 10 pixels from the left; one glyph centred in each
    // 57 x 31 button (from the right: close, minimise, full screen).
    const auto brightIn = [&](QRect r) {
        int bright = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                bright += qGray(window.pixel(x, y)) > 160;
        return bright;
    };
    EXPECT_EQ(Form->MenuBar().Label1->geometry().left(), 10);
    EXPECT_GT(brightIn(Form->MenuBar().Label1->geometry()), 10);
    // The 9 columns left of the name hold no bright pixel.
    EXPECT_EQ(brightIn(QRect(0, 0, 9, 31)), 0);
    struct ButtonCase {
        CPanel *panel;
        int right;
        char16_t glyph;
    };
    // Right edges 1019, 962 and 905: the buttons sit side by side, 57 pixels wide, at the right of
    // the strip.
    for (const ButtonCase &c : {ButtonCase{Form->MenuBar().CPanel1, 1019, 0xE10A}, ButtonCase{Form->MenuBar().CPanel4, 1019 - 57, 0xE70D},
                                ButtonCase{Form->MenuBar().CPanel5, 1019 - 114, 0xE1D9}}) {
        SCOPED_TRACE(c.right);
        EXPECT_EQ(c.panel->geometry(), QRect(c.right - 57, 0, 57, 31));
        EXPECT_EQ(c.panel->Caption(), QString(QChar(c.glyph)));
        // x from right - 38, 19 wide, is the middle third of the 57-pixel button.
        EXPECT_GT(brightIn(QRect(c.right - 38, 8, 19, 15)), 5) << "glyph in the middle";
        EXPECT_EQ(brightIn(QRect(c.right - 57, 0, 12, 31)), 0) << "nothing at the button's sides";
    }
}

TEST_F(TitleBarTest, ButtonsHoverPressAndRelease)
{
    StartWindow();
    struct Case {
        const char *name;
        CPanel *panel;
        QRgb hover, pressed, released; // 0xRRGGBB
    };
    // Worked numbers: the close button's hover red 0xFF drops to 0xD7 when pressed. Released, red
    // rises back to 0xFF, capped at 255, while green and blue go from 0 to 0x28, so it ends at
    // 0xFF2828 and not its hover colour.
    const Case cases[] = {
        // Pressing darkens each channel by 40 (down to 0), releasing lightens by 40.
        {"close", Form->MenuBar().CPanel1, 0xFF0000, 0xD70000, 0xFF2828},
        {"minimise", Form->MenuBar().CPanel4, 0x808080, 0x585858, 0x808080},
        {"full screen", Form->MenuBar().CPanel5, 0x808080, 0x585858, 0x808080},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPanel *panel = c.panel;
        const auto shown = [&] { return At(Form->MenuBar().grab().toImage(), panel->geometry().topLeft() + QPoint(2, 2)); };
        const QRgb resting = shown();

        Enter(panel);
        EXPECT_FALSE(panel->ParentBackground());
        EXPECT_EQ(shown(), c.hover);

        // Released away from the button: no click, only the colours.
        Send(panel, QEvent::MouseButtonPress, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
             Qt::LeftButton);
        EXPECT_EQ(shown(), c.pressed);
        // The release is outside the button, so no click runs; the window stays visible and
        // windowed.
        Send(panel, QEvent::MouseButtonRelease, QPoint(-30, 50), panel->mapToGlobal(QPoint(-30, 50)), Qt::LeftButton,
             Qt::NoButton);
        EXPECT_EQ(shown(), c.released);

        Leave(panel);
        // Leaving makes the button show its parent's background again.
        EXPECT_TRUE(panel->ParentBackground());
        EXPECT_EQ(ToQRgb(panel->Color()) & 0xFFFFFF, c.released) << "the colour stays set, unseen";
        EXPECT_EQ(shown(), resting);
    }
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->Fullscreen());
}

TEST_F(TitleBarTest, FullScreenRoundTripRestoresTheWindowExactly)
{
    StartWindow();
    const QRect windowed(37, 54, 700, 500);
    Form->setGeometry(windowed);
    // Disabled beforehand to show that entering full screen enables it again.
    Form->MenuBar().FixUI().SetEnabled(false);

    ClickOn(Form->MenuBar().CPanel5);
    EXPECT_TRUE(Form->Fullscreen());
    EXPECT_EQ(Form->geometry(), ScreenRect());
    // The windowed geometry is kept in full screen so leaving can restore it exactly.
    EXPECT_EQ(Form->WindowedBounds(), Bounds(37, 54, 700, 500));
    EXPECT_EQ(FullscreenGlyph(), QString(QChar(0xE1D8)));
    EXPECT_DOUBLE_EQ(Form->windowOpacity(), 1.0);
    EXPECT_FALSE(Form->MenuBar().isVisible());
    EXPECT_FALSE(Form->Frame().Grip(Qt::RightEdge)->isVisible()) << "no frame in full screen";
    EXPECT_TRUE(Form->MenuBar().FixUI().Enabled());
    // The window laid itself out again for the screen.
    EXPECT_EQ(Form->MenuBar().width(), ScreenRect().width());
    // The layout was redone for the screen, so the close button ends at the screen's last column.
    EXPECT_EQ(Form->MenuBar().CPanel1->geometry().right(), ScreenRect().width() - 1);

    // Back through the strip, which the pointer brings out at the top edge.
    Form->MenuBar().FixUITimer();
    // In full screen the strip is hidden until the pointer reaches the top edge over the
    // background.
    MoveOverBackground(3);
    ASSERT_TRUE(Form->MenuBar().isVisible());
    ClickOn(Form->MenuBar().CPanel5);
    EXPECT_FALSE(Form->Fullscreen());
    EXPECT_EQ(Form->geometry(), windowed);
    EXPECT_EQ(FullscreenGlyph(), QString(QChar(0xE1D9)));
    EXPECT_NEAR(Form->windowOpacity(), 235 / 255.0, 0.005);
    EXPECT_TRUE(Form->MenuBar().isVisible());
    EXPECT_TRUE(Form->Frame().Grip(Qt::RightEdge)->isVisible());
    EXPECT_TRUE(Form->MenuBar().FixUI().Enabled());
}

TEST_F(TitleBarTest, F11SwitchesFullScreenAndEscapeLeavesIt)
{
    StartWindow();
    const QRect windowed = Form->geometry();
    const auto key = [&](int code, const QString &text = QString(), bool repeat = false) {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(Form.get(), &event);
    };
    struct Step {
        const char *what;
        int code;
        bool repeat;
        bool fullscreen; // after the key
    };
    // Escape does nothing while windowed and an auto-repeated F11 is ignored; each fresh F11
    // switches the mode.
    const Step steps[] = {
        {"Escape while windowed", Qt::Key_Escape, false, false},
        {"F11", Qt::Key_F11, false, true},
        {"F11 held down", Qt::Key_F11, true, true},
        {"Escape", Qt::Key_Escape, false, false},
        {"F11 again", Qt::Key_F11, false, true},
        {"F11 back", Qt::Key_F11, false, false},
    };
    for (const Step &step : steps) {
        // Escape is sent with the escape character as its text.
        key(step.code, step.code == Qt::Key_Escape ? QStringLiteral("\x1b") : QString(), step.repeat);
        EXPECT_EQ(Form->Fullscreen(), step.fullscreen) << step.what;
        EXPECT_EQ(Form->geometry(), step.fullscreen ? ScreenRect() : windowed) << step.what;
    }

    // The game's letters are as they were, also in full screen.
    key(Qt::Key_F11);
    Form->Game().Board[4].Content = TContent::X;
    // The game's "n" still clears the board in full screen and leaves the mode as it is.
    key(Qt::Key_N, QStringLiteral("n"));
    EXPECT_TRUE(Form->Game().BoardEmpty());
    EXPECT_TRUE(Form->Fullscreen());
}

TEST_F(TitleBarTest, InFullScreenTheStripShowsOnlyAtTheTopEdgeOverTheBackground)
{
    StartWindow();
    struct Step {
        const char *what;
        std::function<void()> move;
        bool visible;
    };
    // The strip shows only while the pointer is over the background at y 0 to 31; 32 and below, or
    // over the board, hide it.
    const std::vector<Step> fullscreen{
        {"board", [&] { MoveTo(300, 100); }, false},
        {"background at 40", [&] { MoveOverBackground(40); }, false},
        {"background at 31", [&] { MoveOverBackground(31); }, true},
        {"background at 32", [&] { MoveOverBackground(32); }, false},
        {"background at 0", [&] { MoveOverBackground(0); }, true},
        {"board again", [&] { MoveTo(300, 5); }, false},
    };
    Form->ToggleFullscreen();
    for (const Step &step : fullscreen) {
        step.move();
        EXPECT_EQ(Form->MenuBar().isVisible(), step.visible) << step.what;
    }

    // Windowed, the strip stays whatever the pointer does.
    Form->ToggleFullscreen();
    // The same moves, windowed, never hide the strip.
    for (const Step &step : fullscreen) {
        step.move();
        EXPECT_TRUE(Form->MenuBar().isVisible()) << step.what;
    }
}

TEST_F(TitleBarTest, PressingTheEmptyStripOrTheNameMovesTheWindowExceptInFullScreen)
{
    StartWindow();
    struct Case {
        const char *what;
        bool fullscreen;
        std::function<QWidget *()> target;
        QPoint at;
    };
    const Case cases[] = {
        {"empty strip", false, [&] { return static_cast<QWidget *>(Form->MenuBar().CPanel3); }, QPoint(400, 15)},
        {"name", false, [&] { return static_cast<QWidget *>(Form->MenuBar().Label1); }, QPoint(5, 15)},
        {"empty strip in full screen", true, [&] { return static_cast<QWidget *>(Form->MenuBar().CPanel3); }, QPoint(400, 15)},
        {"name in full screen", true, [&] { return static_cast<QWidget *>(Form->MenuBar().Label1); }, QPoint(5, 15)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run in order, so the mode is switched only when it differs from the case's.
        if (Form->Fullscreen() != c.fullscreen)
            Form->ToggleFullscreen();
        // In full screen the strip is hidden, so it is shown by hand to receive the drag.
        Form->MenuBar().show(); // as when the pointer is at the top edge
        const QPoint before = Form->pos();
        Drag(c.target(), c.at, QPoint(60, 25));
        // Windowed, the window moves by the whole drag, (60, 25); in full screen it stays put.
        EXPECT_EQ(Form->pos(), c.fullscreen ? before : before + QPoint(60, 25));
        // Once released, the pointer's moves leave the window alone.
        Send(c.target(), QEvent::MouseMove, c.at, c.target()->mapToGlobal(c.at) + QPoint(99, 99), Qt::NoButton,
             Qt::NoButton);
        EXPECT_EQ(Form->pos(), c.fullscreen ? before : before + QPoint(60, 25));
        // Delivers posted deferred deletions before the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TitleBarTest, EdgesAndCornersResizeTheWindowDownToItsMinimum)
{
    StartWindow();
    struct Case {
        Qt::Edges edges;
        QPoint delta;
        QRect expected;
        Qt::CursorShape cursor;
    };
    const QRect start(100, 100, 800, 600);
    // The minimum is 300 x 300. Worked case: a top drag of 400 would leave 600 - 400 = 200, so the
    // height stops at 300 and the top at 100 + 600 - 300 = 400. The last case stops the width at
    // 300 and so puts the left at 600.
    const Case cases[] = {
        {Qt::RightEdge, {50, 9}, QRect(100, 100, 850, 600), Qt::SizeHorCursor},
        {Qt::LeftEdge, {30, 9}, QRect(130, 100, 770, 600), Qt::SizeHorCursor},
        {Qt::BottomEdge, {9, -100}, QRect(100, 100, 800, 500), Qt::SizeVerCursor},
        {Qt::TopEdge, {9, 400}, QRect(100, 400, 800, 300), Qt::SizeVerCursor}, // stops at 300 high
        {Qt::LeftEdge | Qt::TopEdge, {-20, -10}, QRect(80, 90, 820, 610), Qt::SizeFDiagCursor},
        {Qt::RightEdge | Qt::BottomEdge, {-600, -500}, QRect(100, 100, 300, 300), Qt::SizeFDiagCursor},
        {Qt::RightEdge | Qt::TopEdge, {10, 10}, QRect(100, 110, 810, 590), Qt::SizeBDiagCursor},
        {Qt::LeftEdge | Qt::BottomEdge, {700, 10}, QRect(600, 100, 300, 610), Qt::SizeBDiagCursor},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected.x() << "," << c.expected.y() << " " << c.expected.width()
                                        << "x" << c.expected.height());
        Form->setGeometry(start);
        QWidget *grip = Form->Frame().Grip(c.edges);
        ASSERT_NE(grip, nullptr);
        EXPECT_EQ(grip->cursor().shape(), c.cursor);
        // The grip lies in the window's border, above every other part.
        const QRect zone = grip->mask().isEmpty() ? grip->rect() : *grip->mask().begin();
        const QPoint inside = grip->mapTo(Form.get(), zone.center());
        // The grip is the topmost widget at that point, so nothing covers it.
        EXPECT_EQ(Form->childAt(inside), grip);
        Drag(grip, grip->mapFrom(Form.get(), inside), c.delta);
        EXPECT_EQ(Form->geometry(), c.expected);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TitleBarTest, CloseSavesTheModeAndTheNextStartOpensInFullScreen)
{
    StartWindow();
    Form->ToggleFullscreen();
    Form->MenuBar().show();
    // Clicking close in full screen saves the settings with the mode on.
    ClickOn(Form->MenuBar().CPanel1);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(TIniFile(SettingsFilePath()).ReadString("Application", "Fullscreen", ""), "1");

    // Starting again reads the saved mode and opens full screen with the strip hidden.
    StartWindow();
    EXPECT_TRUE(Form->Fullscreen());
    EXPECT_EQ(FullscreenGlyph(), QString(QChar(0xE1D8)));
    EXPECT_EQ(Form->geometry(), ScreenRect());
    EXPECT_FALSE(Form->MenuBar().isVisible());
    // Leaving it gives the designed size.
    Form->ToggleFullscreen();
    // No windowed geometry was kept from this start, so leaving full screen gives the designed
    // 1019 x 738.
    EXPECT_EQ(Form->size(), QSize(1019, 738));
    EXPECT_EQ(FullscreenGlyph(), QString(QChar(0xE1D9)));
}
