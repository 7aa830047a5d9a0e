// The message-loop timer: the period it delivers, and its ticks on a test
// clock (enable, re-enable, disable, several timers in the order they fall
// due).

#include "QtTestApp.h"

#include "platform/Controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(TimerTest, PeriodsBelowTheDesktopResolutionTickAtIt)
{
    struct Case {
        int interval, period;
    };
    for (Case c : {Case{1, 16}, Case{5, 16}, Case{15, 16}, Case{16, 16}, Case{17, 17}, Case{1500, 1500}}) {
        const TTimer timer(c.interval, false);
        EXPECT_EQ(timer.Interval(), c.interval);
        EXPECT_EQ(timer.Period(), c.period) << "interval " << c.interval;
    }
}

TEST(TimerTest, TickCountsStayExactAtTheCoarserPeriod)
{
    // A 5 ms banner fade lives 100 ticks, a 5 ms menu folds in 20: about
    // 1.6 s and 0.32 s.
    TTimerTestClock clock;
    TTimer timer(5, true);
    int ticks = 0;
    timer.OnTimer = [&] {
        if (++ticks == 100)
            timer.SetEnabled(false);
    };
    clock.Advance(319);
    EXPECT_EQ(ticks, 19);
    clock.Advance(1);
    EXPECT_EQ(ticks, 20);
    clock.Advance(1279);
    EXPECT_EQ(ticks, 99);
    clock.Advance(10000);
    EXPECT_EQ(ticks, 100);
    EXPECT_FALSE(timer.Enabled());
}

TEST(TimerTest, EnablingARunningTimerKeepsItsPeriodAndDisablingDropsTheTick)
{
    TTimerTestClock clock;
    TTimer timer(100, false);
    std::vector<qint64> at;
    timer.OnTimer = [&] { at.push_back(clock.NowMs()); };

    timer.SetEnabled(true);
    clock.Advance(60);
    timer.SetEnabled(true); // no restart: the tick stays at 100
    clock.Advance(60);
    EXPECT_EQ(at, std::vector<qint64>{100});

    // Off just before a tick: it never comes; on again: a whole new period.
    clock.Advance(79);
    timer.SetEnabled(false);
    clock.Advance(50);
    timer.SetEnabled(true);
    clock.Advance(100);
    EXPECT_EQ(at, (std::vector<qint64>{100, 349}));
}

TEST(TimerTest, SeveralTimersTickInTheOrderTheyFallDue)
{
    TTimerTestClock clock;
    std::vector<std::string> order;
    TTimer fast(1, true);                             // 16, 32, 48
    TTimer slow(40, true);                            // 40
    auto doomed = std::make_unique<TTimer>(45, true); // ended at 40, before its tick
    TTimer tie(48, true);                             // 48, after the fast one, made first
    fast.OnTimer = [&] { order.push_back("fast"); };
    slow.OnTimer = [&] {
        order.push_back("slow");
        doomed.reset(); // a handler may end another timer
    };
    doomed->OnTimer = [&] { order.push_back("doomed"); };
    tie.OnTimer = [&] { order.push_back("tie"); };
    clock.Advance(50);
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "fast", "slow", "fast", "tie"}));
}

TEST(TimerTest, TimersStopWithTheirTestClock)
{
    TTimer timer(5, false);
    {
        TTimerTestClock clock;
        timer.SetEnabled(true);
        EXPECT_TRUE(timer.Enabled());
    }
    EXPECT_FALSE(timer.Enabled());
}
