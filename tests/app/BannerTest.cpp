// The notification banner: its life in timer ticks, its size, its hover
// colours, and a program that falls quiet once it has faded.

#include "WindowFixture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTimer>

namespace {

// Runs the fade by hand, one tick at a time, delivering the repaints each
// tick asks for; returns the number of ticks until the banner is gone.
int RunFade(TVelkaForm &form, const std::function<void()> &processPaints)
{
    int ticks = 0;
    while (form.DrawBox().Banner().Life() > 0 && ticks < 1000) {
        form.DrawBox().Banner().AnimateNotificationTimer();
        processPaints();
        ++ticks;
    }
    return ticks;
}

std::vector<int> Range(int from, int to, int step)
{
    std::vector<int> values;
    for (int v = from; step < 0 ? v >= to : v <= to; v += step)
        values.push_back(v);
    return values;
}

} // namespace

TEST_F(WindowTest, BannerHoldsThenFadesTickByTick)
{
    StartWindow();
    Form->ShowNotification(QStringLiteral("Game saved!"));
    Form->DrawBox().Banner().AnimateNotification().SetEnabled(false); // the test is the clock
    ASSERT_EQ(LifeAtPaint.back(), 1000);          // painted at once, synchronously
    LifeAtPaint.clear();

    for (int tick = 1; tick <= 74; ++tick) {
        Form->DrawBox().Banner().AnimateNotificationTimer();
        ProcessPaints();
    }
    EXPECT_EQ(Form->DrawBox().Banner().Life(), 260);
    EXPECT_TRUE(LifeAtPaint.empty()) << "no repaint while fully opaque";

    EXPECT_EQ(RunFade(*Form, [this] { ProcessPaints(); }), 26); // gone at the 100th tick
    std::vector<int> expected = Range(250, 10, -10);
    expected.push_back(0);
    EXPECT_EQ(LifeAtPaint, expected);
    EXPECT_FALSE(Form->DrawBox().Banner().AnimateNotification().Enabled());
}

TEST_F(WindowTest, ClickOnTheOpaqueBannerHastensTheFade)
{
    StartWindow();
    Form->ShowNotification(QStringLiteral("Set difficulty to Hard"));
    Form->DrawBox().Banner().AnimateNotification().SetEnabled(false);
    const TRect banner = Form->DrawBox().Banner().Rect();
    ASSERT_EQ(banner.Left, 20);
    ASSERT_EQ(banner.Bottom, Form->DrawBox().height() - 20);

    const int y = banner.Top + 5;
    Click(banner.Left + 5, y);
    EXPECT_TRUE(Form->DrawBox().Banner().Hovered());
    EXPECT_EQ(Form->DrawBox().Cursor(), TCursor::crHandPoint);
    EXPECT_EQ(Form->DrawBox().Banner().Life(), 255);
    LifeAtPaint.clear();
    EXPECT_EQ(RunFade(*Form, [this] { ProcessPaints(); }), 7);
    EXPECT_EQ(LifeAtPaint, (std::vector<int>{215, 175, 135, 95, 55, 15, 0}));

    // A click during the fade changes nothing, but the pointer resting on
    // the banner brings it back.
    Form->ShowNotification(QStringLiteral("Game loaded!"));
    Form->DrawBox().Banner().AnimateNotification().SetEnabled(false);
    const TRect loaded = Form->DrawBox().Banner().Rect();
    MoveTo(loaded.Right + 50, loaded.Top + 5);
    for (int tick = 0; tick < 80; ++tick) // into the fade, at 200
        Form->DrawBox().Banner().AnimateNotificationTimer();
    ASSERT_EQ(Form->DrawBox().Banner().Life(), 200);
    Click(loaded.Left + 5, loaded.Top + 5);
    EXPECT_TRUE(Form->DrawBox().Banner().Hovered());
    EXPECT_EQ(Form->DrawBox().Banner().Life(), 200);
    EXPECT_EQ(Form->DrawBox().Banner().FadeStep(), 10);
    Form->DrawBox().Banner().AnimateNotificationTimer();
    EXPECT_GT(Form->DrawBox().Banner().Life(), 255) << "opaque again under the pointer";
}

TEST_F(WindowTest, BannerIsAsTallAsItsWrappedTextPlusForty)
{
    StartWindow();
    Form->ShowNotification(QStringLiteral("Game saved!"));
    const int oneLine = Form->DrawBox().Banner().Picture().Height() - 40;
    EXPECT_EQ(Form->DrawBox().Banner().Picture().Width(), 229);
    EXPECT_GT(oneLine, 10);

    Form->ShowNotification(QStringLiteral("Calculated best move at 5. The reason: \"Take the centre when the "
                                          "opponent opened in a corner\""));
    const int wrapped = Form->DrawBox().Banner().Picture().Height() - 40;
    EXPECT_GE(wrapped, 3 * oneLine);
    EXPECT_EQ(Form->DrawBox().Banner().Rect().Top, Form->DrawBox().height() - 20 - Form->DrawBox().Banner().Picture().Height());
}

TEST_F(WindowTest, CloseCrossTurnsRedOnlyUnderThePointer)
{
    StartWindow();
    Form->ShowNotification(QStringLiteral("Game saved!"));
    Form->DrawBox().Banner().AnimateNotification().SetEnabled(false);
    const auto redPixelsInCross = [&] {
        const QImage banner = Form->DrawBox().Banner().Picture().ToImage().convertToFormat(QImage::Format_ARGB32);
        int red = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = banner.width() - 20; x < banner.width(); ++x) {
                const QColor c = banner.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        return red;
    };
    EXPECT_EQ(redPixelsInCross(), 0);

    // Once painted and hovered, the banner knows where its cross lies.
    MoveTo(Form->DrawBox().Banner().Rect().Left + 5, Form->DrawBox().Banner().Rect().Top + 5);
    const TRect cross = Form->DrawBox().Banner().CloseRect();
    EXPECT_EQ(cross, Bounds(Form->DrawBox().Banner().Rect().Right - 20, Form->DrawBox().Banner().Rect().Top, 20, 20));
    ASSERT_EQ(cross.Width(), 20);
    // The cross follows the pointer from the box it had at the last render.
    MoveTo(cross.Left + 10, cross.Top + 10);
    MoveTo(cross.Left + 11, cross.Top + 10);
    EXPECT_GT(redPixelsInCross(), 0);
    // Over the banner but away from the cross: black again, hover fill on.
    MoveTo(Form->DrawBox().Banner().Rect().Left + 5, Form->DrawBox().Banner().Rect().Top + 5);
    EXPECT_EQ(redPixelsInCross(), 0);
    EXPECT_EQ(QColor(Form->DrawBox().Banner().Picture().ToImage().pixel(10, 10)).rgb(), qRgb(221, 225, 186));
}

// The 5 ms fade timer ticks at the desktop's 16 ms resolution. A short
// message is fully opaque for 74 ticks, 1.2 s, and gone at the 100th; a
// longer one stays opaque long enough to read it at 15 characters a second,
// up to 12 s; under the pointer it stays as long as the pointer does.
TEST_F(WindowTest, BannerStaysLongEnoughToBeRead)
{
    StartWindow();
    struct Case {
        const char *Name;
        QString Text;
        int OpaqueMs; // the last moment it is fully opaque
    };
    const QString explanation = QStringLiteral(
        "Calculated best move at 2. The reason: \"Found 4 build-able win moves, Removed corner vulnerability, "
        "Bonus counter-adversary\"");
    const Case cases[] = {
        {"a short message keeps the designed life", QStringLiteral("Game saved!"), 74 * 16},
        {"an explanation is opaque while it is read", explanation,
         static_cast<int>(explanation.size()) * 1000 / 15 / 16 * 16},
        {"the longest text stays 12 s", QString(400, QLatin1Char('w')), 12000 / 16 * 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BannerOpaqueMs(c.Text, 16) / 16 * 16, c.OpaqueMs);
        Form->ShowNotification(c.Text);
        Clock->Advance(c.OpaqueMs);
        EXPECT_GT(Form->DrawBox().Banner().Life(), 255);
        Clock->Advance(16);
        EXPECT_EQ(Form->DrawBox().Banner().Life(), 250) << "the fade begins";
        Clock->Advance(25 * 16);
        EXPECT_EQ(Form->DrawBox().Banner().Life(), 0);
    }
    QCoreApplication::processEvents();

    // And then nothing runs any more.
    for (TTimer *timer : {&Form->MenuBar().FixUI(), &Form->DrawBox().Banner().AnimateNotification(),
                          &Form->ButtonBox().MenuAnim(), &Form->DrawBox().ClearHighlight()})
        EXPECT_FALSE(timer->Enabled());
    for (QTimer *timer : Form->findChildren<QTimer *>())
        EXPECT_FALSE(timer->isActive()) << timer->parent()->metaObject()->className();

    // Five seconds under the pointer, then the usual fade once it has gone.
    Form->ShowNotification(QStringLiteral("Game saved!"));
    ProcessPaints();
    const TRect banner = Form->DrawBox().Banner().Rect();
    MoveTo(banner.Left + 10, banner.Top + 10);
    Clock->Advance(5000);
    EXPECT_EQ(Form->DrawBox().Banner().Life(), 1000);
    MoveTo(banner.Right + 50, banner.Top + 10);
    Clock->Advance(100 * 16);
    EXPECT_EQ(Form->DrawBox().Banner().Life(), 0);
}

TEST_F(WindowTest, ClickOnABannerOverACellHastensTheFadeThenPlaces)
{
    // A narrow window: the board reaches down to where the banner lies.
    StartWindow();
    Form->resize(400, 615);
    ProcessPaints();
    Form->Game().Options.PlayWithPC = false;
    Form->ShowNotification(QStringLiteral("Calculated best move at 1. The reason: \"Start in a corner, the "
                                          "strongest opening there is\""));
    Form->DrawBox().Banner().AnimateNotification().SetEnabled(false);
    const TRect cell6 = Form->DrawBox().CellBounds(6);
    const TRect banner = Form->DrawBox().Banner().Rect();
    ASSERT_LT(banner.Top + 2, cell6.Bottom) << "banner and cell must overlap";

    Click(Form->DrawBox().CellCentre(6).X, banner.Top + 2);
    EXPECT_EQ(Form->DrawBox().Banner().Life(), 255);
    EXPECT_EQ(Form->DrawBox().Banner().FadeStep(), 40);
    EXPECT_EQ(Form->Game().Board[6].Content, TContent::X);
    EXPECT_EQ(Form->DrawBox().Cursor(), TCursor::crDrag); // a cell wins over the banner
}
